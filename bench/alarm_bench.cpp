// Prints what a checker pass costs per line and what the alarm file's save
// and load cost against writing and reading the same bytes plainly.
#include <time.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "alarms/alarm_file.h"
#include "app/bindings.h"
#include "app/program_entry.h"
#include "platform/sim/sim_platform.h"
#include "resources/layouts.h"

namespace vesmo {
namespace {

// <chrono> names its units in characters that GBK lacks.
double nowMs() {
  // A monotonic clock, so a change to the wall clock during a run cannot skew a timing.
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double msSince(double start) { return nowMs() - start; }

std::string alarmLines(int count) {
  std::string file;
  for (int i = 0; i < count; ++i) {
    // Never due at the bench's 7:29, so every pass examines every line.
    file += std::to_string(i % 24 == 7 ? 8 : i % 24) + "时" + std::to_string(i % 60) +
            "分-周一周三周五-启用-打开APP-C:\\Program Files\\工具\\app" + std::to_string(i) +
            ".exe\r\n";
  }
  return file;
}

// Removes whatever an earlier run left, so each bench starts from an empty folder.
std::filesystem::path freshFolder(const char* name) {
  const auto folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

void benchCheckerPass(int lines) {
  const auto folder = freshFolder("vesmo-bench-checker");
  std::ofstream(folder / "TimeList.ini", std::ios::binary) << alarmLines(lines);
  sim::SimPlatform sim({2024, 3, 15, 7, 29, 0}, folder);
  // Starts the whole program on the simulated platform, the same way a user's start would.
  sim.start([](Platform& platform) { programEntry(platform); });
  // Larger files get fewer passes, which keeps each run's time bounded: 10 lines get 20,000
  // passes, 1,000 lines get 200 and 100,000 lines get 5.
  const int passes = lines >= 100'000 ? 5 : lines >= 1000 ? 200 : 20'000;
  const auto start = nowMs();
  // Advances 31,000 virtual ms per pass; only the real time that this takes is measured.
  sim.runFor(31'000LL * passes);
  const double ms = msSince(start);
  // The time per pass in microseconds is ms*1000/passes; the time per line in nanoseconds divides
  // ms*1e6 further by the line count.
  std::printf("checker pass, %6d lines: %10.3f us per pass, %7.1f ns per line\n", lines,
              ms * 1000 / passes, ms * 1e6 / passes / lines);
  std::filesystem::remove_all(folder);
}

void benchSaveAndLoad(int lines) {
  const auto folder = freshFolder("vesmo-bench-file");
  const std::string bytes = alarmLines(lines);
  std::ofstream(folder / "TimeList.ini", std::ios::binary) << bytes;
  constexpr int kRounds = 20;
  double loadMs = 0, saveMs = 0;
  sim::SimPlatform sim({2024, 3, 15, 7, 29, 0}, folder);
  // Builds a Program without programEntry, so there is no single-copy check and no message loop.
  // With empty bindings the list is loaded and saved only by the loop below.
  sim.start([&](Platform& platform) {
    Program program{platform};
    const WindowBindings none{};
    Dispatcher dispatcher(program, none);
    program.mainWindow = platform.ui.createStartWindow(mainWindowLayout(), dispatcher);
    for (int round = 0; round < kRounds; ++round) {
      // Clearing the list box first makes each load start from an empty list instead of adding to
      // the last round's items.
      platform.ui.clearItems(program.mainWindow, "列表框1");
      auto start = nowMs();
      loadAlarmList(program);
      loadMs += msSince(start);
      start = nowMs();
      saveAlarmList(program);
      saveMs += msSince(start);
    }
  });

  const auto plainPath = folder / "plain.ini";
  double writeMs = 0, readMs = 0;
  // Writing and reading the same bytes with plain streams gives the baseline that the load and
  // save times are printed against.
  for (int round = 0; round < kRounds; ++round) {
    auto start = nowMs();
    std::ofstream(plainPath, std::ios::binary) << bytes;
    writeMs += msSince(start);
    start = nowMs();
    std::ifstream in(plainPath, std::ios::binary);
    const std::string read{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    readMs += msSince(start);
  }
  std::printf(
      "%d lines (%zu bytes): load %.3f ms, plain read %.3f ms; save %.3f ms, plain write %.3f ms\n",
      lines, bytes.size(), loadMs / kRounds, readMs / kRounds, saveMs / kRounds, writeMs / kRounds);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vesmo

int main() {
  for (int lines : {10, 1000, 100'000}) vesmo::benchCheckerPass(lines);
  vesmo::benchSaveAndLoad(10'000);
}
