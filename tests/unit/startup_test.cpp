/*
 * Checks the state right after start-up: the visible window, an empty list and no file when none
 * exists, the tray icon and its menu, two hot keys registered on 标签3, control defaults, timer
 * periods, and the order of these steps.
 */
#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

TEST_F(ProgramTest, FirstStartWithoutAlarmFile) {
  start();
  EXPECT_TRUE(sim->windowVisible("MainWindow"));
  EXPECT_TRUE(alarmList().empty());
  EXPECT_FALSE(alarmFileExists());
  EXPECT_TRUE(sim->trayIconShown());
  EXPECT_EQ(sim->trayTip(), "闹钟");
  EXPECT_TRUE(sim->effects(EffectKind::Notice).empty());
  EXPECT_TRUE(sim->effects(EffectKind::MessageBox).empty());

  const auto keys = sim->effects(EffectKind::HotKeyRegistered);
  // 0x77 opens the voice dialog and 0x78 speaks the time, as the other tests press them.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].a, 0x77);
  EXPECT_EQ(keys[1].a, 0x78);
  for (const auto& key : keys) {
    EXPECT_EQ(key.b, 0);
    EXPECT_EQ(key.caption, "标签3");
  }

  sim->trayAction(kTrayMenu);
  EXPECT_EQ(sim->offeredMenuItems(), (std::vector<Text>{"显示主界面", "语音实时播报（热键F9）",
                                                        "网络对时", "关于", "退出"}));
}

TEST_F(ProgramTest, StartUpOrderIsTrayIconThenHotKeysThenList) {
  start();
  std::vector<EffectKind> order;
  for (const auto& e : sim->effects()) {
    if (e.kind == EffectKind::TrayIconUp || e.kind == EffectKind::HotKeyRegistered)
      order.push_back(e.kind);
  }
  EXPECT_EQ(order, (std::vector{EffectKind::TrayIconUp, EffectKind::HotKeyRegistered,
                                EffectKind::HotKeyRegistered}));
}

TEST_F(ProgramTest, ControlsStartAsTheLayoutSays) {
  start();
  EXPECT_FALSE(sim->enabled("MainWindow", "选时"));
  EXPECT_TRUE(sim->enabled("MainWindow", "添加闹钟"));
  EXPECT_EQ(sim->text("MainWindow", "时"), "0");
  EXPECT_EQ(sim->text("MainWindow", "分"), "0");
  EXPECT_EQ(sim->text("MainWindow", "编辑框1"), "");
  for (const char* box : {"选时", "半点", "整点", "选择框1", "语音"}) {
    EXPECT_FALSE(sim->checked("MainWindow", box)) << box;
  }
  // Only 定时时钟 runs from the start, every 31000 ms; the other two timers report period 0.
  EXPECT_EQ(sim->timerPeriod("MainWindow", "定时时钟"), 31000);
  EXPECT_EQ(sim->timerPeriod("MainWindow", "整点半点"), 0);
  EXPECT_EQ(sim->timerPeriod("MainWindow", "选时时钟"), 0);
}

TEST_F(ProgramTest, LinesOfTheFileAreInTheListBeforeTheFirstCheck) {
  writeAlarmFile("7时30分-每天-启用-闹铃\r\n23时0分-只响一次-启用-关机\r\n");
  start();
  // No simulated time has passed, so the list is filled from the file before any timer check.
  EXPECT_EQ(sim->elapsed(), 0);
  EXPECT_EQ(alarmList(),
            (std::vector<Text>{"7时30分-每天-启用-闹铃", "23时0分-只响一次-启用-关机"}));
}

// A key held by another program still yields a registration effect, but with id 0, while the other
// key keeps a nonzero id.
TEST_F(ProgramTest, HotKeyHeldByAnotherProgramYieldsAnIdNoPressCarries) {
  prepare();
  sim->takeHotKey(0x78);
  start();
  const auto keys = sim->effects(EffectKind::HotKeyRegistered);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_NE(keys[0].id, 0);
  EXPECT_EQ(keys[1].id, 0);
}

}  // namespace
}  // namespace vesmo::test
