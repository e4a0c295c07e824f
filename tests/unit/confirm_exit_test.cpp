/*
 * Covers a close request from the window's close box or the tray menu's 退出 item. While 选择框1 is
 * unticked, a timed hint comes first and then a yes/no question. Yes removes the tray icon, saves
 * TimeList.ini and exits with 0; No leaves the window, the tray icon and the file as they were.
 * Every test starts with one daily alarm line, so the save on exit can be checked against it.
 */
#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

constexpr std::string_view kHint =
    "  检测到你没有设置闹钟程序为开机启动！\r\n  电脑重启之后程序要运行才能提醒你哦！\r\n\r\n"
    "  建议你勾选左下角开机启动！！";

class ConfirmExitTest : public ProgramTest {
 protected:
  void SetUp() override {
    writeAlarmFile("7时30分-每天-启用-闹铃\r\n");
    start();
  }
  // Opens the tray menu and picks 退出, the second way to ask for a close.
  void exitFromTrayMenu() {
    sim->trayAction(kTrayMenu);
    sim->chooseMenuItem("退出");
  }
};

TEST_F(ConfirmExitTest, HintThenQuestionWhileAutostartIsUnticked) {
  sim->requestClose("MainWindow");
  auto notice = sim->topModal();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->text, kHint);
  EXPECT_EQ(notice->caption, "提示！（5秒后自动关闭本信息框...）");
  EXPECT_EQ(notice->style, 0x30u);
  const auto notices = sim->effects(EffectKind::Notice);
  ASSERT_EQ(notices.size(), 1u);
  // The notice's b field records its timeout of 3000 ms.
  EXPECT_EQ(notices[0].b, 3000);

  sim->runFor(2999);
  // At 2999 ms the hint is still the same modal; one more millisecond replaces it with the
  // question.
  EXPECT_EQ(sim->topModal(), notice);
  sim->runFor(1);
  auto question = sim->topModal();
  ASSERT_TRUE(question);
  EXPECT_EQ(question->text, "  退出后就没人提醒您了哦，您确定？");
  EXPECT_EQ(question->caption, "提示");
  EXPECT_EQ(question->style, 0x34u);
}

TEST_F(ConfirmExitTest, OkClosesTheHintAtOnce) {
  exitFromTrayMenu();
  sim->pressOk();
  ASSERT_TRUE(sim->topModal());
  EXPECT_EQ(sim->topModal()->caption, "提示");
  // OK skips the wait: no simulated time passes before the question.
  EXPECT_EQ(sim->elapsed(), 0);
}

TEST_F(ConfirmExitTest, OnlyTheQuestionWhileAutostartIsTicked) {
  sim->click("MainWindow", "选择框1");
  exitFromTrayMenu();
  EXPECT_TRUE(sim->effects(EffectKind::Notice).empty());
  ASSERT_TRUE(sim->topModal());
  EXPECT_EQ(sim->topModal()->caption, "提示");
}

TEST_F(ConfirmExitTest, NoKeepsEverything) {
  sim->minimise("MainWindow");
  exitFromTrayMenu();
  sim->pressOk();
  sim->answer(kAnswerNo);
  EXPECT_FALSE(sim->exited());
  EXPECT_FALSE(sim->topModal());
  // The window stays as it was before the request, here minimised and hidden.
  EXPECT_FALSE(sim->windowVisible("MainWindow"));
  EXPECT_TRUE(sim->trayIconShown());
  EXPECT_TRUE(sim->effects(EffectKind::FileReplaced).empty());

  sim->trayAction(kTrayShow);
  sim->requestClose("MainWindow");
  sim->pressOk();
  sim->answer(kAnswerNo);
  EXPECT_TRUE(sim->windowOpen("MainWindow"));
  EXPECT_TRUE(sim->windowVisible("MainWindow"));
  // No through the close box also keeps the window open and visible.
  EXPECT_TRUE(sim->effects(EffectKind::FileReplaced).empty());
}

TEST_F(ConfirmExitTest, YesRemovesTheTrayIconThenSavesThenExitsWithZero) {
  sim->requestClose("MainWindow");
  sim->pressOk();
  sim->answer(kAnswerYes);
  EXPECT_TRUE(sim->exited());
  EXPECT_EQ(sim->exitCode(), 0);
  EXPECT_FALSE(sim->trayIconShown());

  std::vector<EffectKind> tail;
  for (const auto& e : sim->effects()) {
    if (e.kind == EffectKind::TrayIconRemoved || e.kind == EffectKind::FileReplaced ||
        e.kind == EffectKind::Exit) {
      tail.push_back(e.kind);
    }
  }
  // The order is checked: the tray icon goes first, then the file is replaced, and only then comes
  // the exit.
  EXPECT_EQ(tail,
            (std::vector{EffectKind::TrayIconRemoved, EffectKind::FileReplaced, EffectKind::Exit}));
  EXPECT_EQ(alarmFileBytes(), "7时30分-每天-启用-闹铃\r\n");
  EXPECT_EQ(sim->fileAttributes("TimeList.ini"), kAttributesHiddenSystem);
}

TEST_F(ConfirmExitTest, TimersRunWhileTheQuestionWaits) {
  sim->requestClose("MainWindow");
  sim->pressOk();
  // A full 31 s checker period passes while the question is open, and the question stays up.
  sim->runFor(31000);
  EXPECT_TRUE(sim->topModal());
  // A second request from inside the first; Yes in the inner one ends the program.
  sim->trayAction(kTrayMenu);
  sim->chooseMenuItem("退出");
  sim->pressOk();
  sim->answer(kAnswerYes);
  EXPECT_TRUE(sim->exited());
}

}  // namespace
}  // namespace vesmo::test
