/*
 * Checks that one copy runs per folder. A second start in the same folder makes the running copy
 * show itself and exits without creating a window or tray icon or touching the alarm file. A copy
 * in another folder, or after the first has gone, starts normally.
 */
#include <algorithm>

#include "app/program_entry.h"
#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

class SingleCopyTest : public ProgramTest {
 protected:
  // Starts a second simulated platform at the fixture's default time in the given folder, running
  // the real program entry beside sim.
  std::unique_ptr<sim::SimPlatform> startAnother(const std::filesystem::path& in) {
    auto other = std::make_unique<sim::SimPlatform>(DateTime{2024, 3, 15, 7, 29, 0}, in);
    other->start([](Platform& platform) { programEntry(platform); });
    return other;
  }
};

TEST_F(SingleCopyTest, ASecondStartFromTheFolderShowsTheRunningCopyAndEnds) {
  writeAlarmFile("7时30分-每天-启用-闹铃\r\n");
  start();
  sim->minimise("MainWindow");
  ASSERT_FALSE(sim->windowVisible("MainWindow"));

  const auto second = startAnother(folder);
  EXPECT_TRUE(second->exited());
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_TRUE(second->effects(EffectKind::WindowCreated).empty());
  EXPECT_TRUE(second->effects(EffectKind::TrayIconUp).empty());
  EXPECT_TRUE(second->effects(EffectKind::FileReplaced).empty());
  EXPECT_TRUE(second->effects(EffectKind::FileEmptied).empty());

  // runFor(0) lets the first copy handle the request sent by the second. This brings the minimised
  // window back to Normal, so the tray menu offers 最小化到托盘.
  sim->runFor(0);
  EXPECT_TRUE(sim->windowVisible("MainWindow"));
  EXPECT_EQ(sim->displayState("MainWindow"), DisplayState::Normal);
  sim->trayAction(kTrayMenu);
  const auto offered = sim->offeredMenuItems();
  EXPECT_EQ(std::count(offered.begin(), offered.end(), "最小化到托盘"), 1);
  EXPECT_EQ(std::count(offered.begin(), offered.end(), "显示主界面"), 0);
  EXPECT_EQ(alarmList(), (std::vector<Text>{"7时30分-每天-启用-闹铃"}));
  EXPECT_EQ(alarmFileBytes(), "7时30分-每天-启用-闹铃\r\n");
}

TEST_F(SingleCopyTest, CopiesInOtherFoldersRunSideBySide) {
  start();
  const std::filesystem::path otherFolder = folder / "other";
  std::filesystem::create_directories(otherFolder);
  const auto other = startAnother(otherFolder);
  EXPECT_FALSE(other->exited());
  EXPECT_TRUE(other->windowVisible("MainWindow"));
  EXPECT_TRUE(other->effects(EffectKind::ShowAsked).empty());
}

TEST_F(SingleCopyTest, TheFolderIsFreeOnceTheRunningCopyHasGone) {
  start();
  // Resetting sim ends the first copy, which frees the folder for the next start.
  sim.reset();
  start();
  EXPECT_FALSE(sim->exited());
  EXPECT_TRUE(sim->windowVisible("MainWindow"));
}

}  // namespace
}  // namespace vesmo::test
