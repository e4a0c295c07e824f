#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sim/sim_platform.h"

namespace vesmo::test {

// A fresh program on the simulated platform, in a folder of its own.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest();
  ~ProgramTest() override;

  // The system, before the program starts: Friday 15 March 2024, 07:29:00
  // unless told otherwise.
  void prepare(const DateTime& at = {2024, 3, 15, 7, 29, 0});
  // Prepares the system unless done, then starts the program.
  void start(const DateTime& at = {2024, 3, 15, 7, 29, 0});
  void writeAlarmFile(std::string_view bytes);
  bool alarmFileExists() const;
  std::string alarmFileBytes() const;
  std::vector<Text> alarmList() { return sim->items("MainWindow", "列表框1"); }

  std::filesystem::path folder;
  std::unique_ptr<sim::SimPlatform> sim;
};

}  // namespace vesmo::test
