/*
 * Checks the tray after a normal start. Minimising hides the window to the tray, and the tray
 * menu's 显示主界面 and 最小化到托盘 items track the last show or hide step. Other mouse actions on the icon
 * do nothing, and the alarm timer keeps its period while hidden.
 */
#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

class TrayTest : public ProgramTest {
 protected:
  void SetUp() override { start(); }
  void chooseFromTrayMenu(std::string_view item) {
    sim->trayAction(kTrayMenu);
    sim->chooseMenuItem(item);
  }
  // Opens the tray menu and keeps only the two show and hide items, in offered order.
  std::vector<Text> offered() {
    sim->trayAction(kTrayMenu);
    std::vector<Text> items;
    for (const Text& item : sim->offeredMenuItems()) {
      if (item == "最小化到托盘" || item == "显示主界面") items.push_back(item);
    }
    return items;
  }
};

TEST_F(TrayTest, MinimiseButtonHidesToTheTray) {
  sim->minimise("MainWindow");
  EXPECT_FALSE(sim->windowVisible("MainWindow"));
  EXPECT_TRUE(sim->trayIconShown());
  EXPECT_EQ(offered(), (std::vector<Text>{"显示主界面"}));
}

// The items follow the last tray step, not just visibility. After minimising from the shown state
// both are offered. After kTrayShow the window is visible, yet only 显示主界面 is offered.
TEST_F(TrayTest, MenuItemsFollowTheWindowThroughEachWay) {
  chooseFromTrayMenu("显示主界面");
  EXPECT_TRUE(sim->windowVisible("MainWindow"));
  EXPECT_EQ(sim->displayState("MainWindow"), DisplayState::Normal);
  EXPECT_EQ(offered(), (std::vector<Text>{"最小化到托盘"}));

  sim->minimise("MainWindow");
  EXPECT_FALSE(sim->windowVisible("MainWindow"));
  EXPECT_EQ(offered(), (std::vector<Text>{"最小化到托盘", "显示主界面"}));

  chooseFromTrayMenu("最小化到托盘");
  EXPECT_FALSE(sim->windowVisible("MainWindow"));
  EXPECT_EQ(offered(), (std::vector<Text>{"显示主界面"}));

  sim->trayAction(kTrayShow);
  EXPECT_TRUE(sim->windowVisible("MainWindow"));
  EXPECT_EQ(sim->displayState("MainWindow"), DisplayState::Normal);
  EXPECT_EQ(offered(), (std::vector<Text>{"显示主界面"}));
}

TEST_F(TrayTest, OtherMouseActionsOnTheIconDoNothing) {
  sim->minimise("MainWindow");
  // A mouse action code other than kTrayMenu and kTrayShow neither shows the window nor offers a
  // menu.
  sim->trayAction(0x0200);
  EXPECT_FALSE(sim->windowVisible("MainWindow"));
  EXPECT_TRUE(sim->offeredMenuItems().empty());
}

TEST_F(TrayTest, TimersGoOnWhileHidden) {
  sim->minimise("MainWindow");
  EXPECT_EQ(sim->timerPeriod("MainWindow", "定时时钟"), 31000);
}

}  // namespace
}  // namespace vesmo::test
