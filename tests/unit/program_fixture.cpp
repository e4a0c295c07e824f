/*
 * Gives each test its own temporary folder for TimeList.ini and a SimPlatform built on it, then
 * runs programEntry inside that simulator. The folder is made in the constructor and removed in
 * the destructor after the simulator is gone.
 */
#include "tests/unit/program_fixture.h"

#include <fstream>
#include <iterator>
#include <random>

#include "app/program_entry.h"

namespace vesmo::test {

ProgramTest::ProgramTest() {
  std::random_device random;
  // A random suffix keeps the folders of separate tests apart.
  folder = std::filesystem::temp_directory_path() / ("vesmo-test-" + std::to_string(random()));
  std::filesystem::create_directories(folder);
}

ProgramTest::~ProgramTest() {
  sim.reset();
  std::error_code error;
  // The error_code overload keeps a failed removal from throwing in the destructor.
  std::filesystem::remove_all(folder, error);
}

void ProgramTest::prepare(const DateTime& at) {
  sim = std::make_unique<sim::SimPlatform>(at, folder);
}

void ProgramTest::start(const DateTime& at) {
  // An existing simulator is reused, and the time given here is then ignored.
  if (!sim) prepare(at);
  sim->start([](Platform& platform) { programEntry(platform); });
}

void ProgramTest::writeAlarmFile(std::string_view bytes) {
  // Binary mode writes the bytes as given, CRLF included.
  std::ofstream(folder / "TimeList.ini", std::ios::binary) << bytes;
}

bool ProgramTest::alarmFileExists() const {
  return std::filesystem::exists(folder / "TimeList.ini");
}

std::string ProgramTest::alarmFileBytes() const {
  std::ifstream in(folder / "TimeList.ini", std::ios::binary);
  // A missing file yields an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vesmo::test
