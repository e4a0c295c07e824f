/*
 * Checks that the custom-days and voice-prompt dialogs run modally over the main window. The
 * window takes no input while one is up, each dialog's end re-enables its own owner, and F8 over
 * an open voice dialog raises it instead of opening another. Hot keys, timers and the tray menu
 * keep working inside a dialog. kDialogs lists each dialog with the member that opens it and the
 * way it ends, so one loop covers all of them.
 */
#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

constexpr unsigned kF8 = 0x77;
constexpr unsigned kF9 = 0x78;

class ModalDialogsTest : public ProgramTest {
 public:
  void openCustomDays() { sim->select("MainWindow", "重复方式", 3); }
  void openVoicePrompts() { sim->pressHotKey(kF8); }

 protected:
  void SetUp() override {
    writeAlarmFile("7时30分-每天-启用-闹铃\r\n");
    start();
  }
  // Counts the WindowCreated effects that name the given layout.
  size_t opened(std::string_view layout) {
    size_t count = 0;
    for (const auto& e : sim->effects(EffectKind::WindowCreated)) count += e.text == layout;
    return count;
  }
};

struct DialogCase {
  std::string_view dialog;
  void (ModalDialogsTest::*open)();
  std::string_view done;  // the button that ends it; empty: its close box
};

const DialogCase kDialogs[] = {
    {"CustomDaysDialog", &ModalDialogsTest::openCustomDays, ""},
    {"VoicePromptDialog", &ModalDialogsTest::openVoicePrompts, "按钮1"},
    {"VoicePromptDialog", &ModalDialogsTest::openVoicePrompts, ""},
};

TEST_F(ModalDialogsTest, MainWindowTakesNoInputWhileADialogIsOpen) {
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(std::string(c.dialog) + " " + std::string(c.done));
    (this->*c.open)();
    ASSERT_TRUE(sim->windowOpen(c.dialog));
    EXPECT_FALSE(sim->windowEnabled("MainWindow"));
    // Clears earlier effects, so a MessageBox found next can only come from this click. With empty
    // time fields, a click that reached the window would show one.
    sim->clearEffects();
    sim->click("MainWindow", "添加闹钟");
    EXPECT_TRUE(sim->effects(EffectKind::MessageBox).empty());

    if (c.done.empty()) {
      sim->requestClose(c.dialog);
    } else {
      sim->click(c.dialog, c.done);
    }
    EXPECT_FALSE(sim->windowOpen(c.dialog));
    EXPECT_TRUE(sim->windowEnabled("MainWindow"));
  }
}

TEST_F(ModalDialogsTest, F8WithTheVoiceDialogOpenBringsItToTheFront) {
  openVoicePrompts();
  sim->click("VoicePromptDialog", "d5");
  openVoicePrompts();
  // Still one created window: the second F8 reused it, and d5 stays ticked.
  EXPECT_EQ(opened("VoicePromptDialog"), 1u);
  ASSERT_EQ(sim->effects(EffectKind::BroughtToFront).size(), 1u);
  EXPECT_EQ(sim->effects(EffectKind::BroughtToFront)[0].text, "VoicePromptDialog");
  EXPECT_TRUE(sim->checked("VoicePromptDialog", "d5"));

  sim->click("VoicePromptDialog", "按钮1");
  EXPECT_FALSE(sim->windowOpen("VoicePromptDialog"));
  EXPECT_TRUE(sim->windowEnabled("MainWindow"));
  openVoicePrompts();
  // After the dialog ends, F8 creates a new one.
  EXPECT_EQ(opened("VoicePromptDialog"), 2u);
}

TEST_F(ModalDialogsTest, F8OverTheCustomDaysDialogNestsAndEachEndRestoresItsOwner) {
  openCustomDays();
  openVoicePrompts();
  ASSERT_TRUE(sim->windowOpen("VoicePromptDialog"));
  // When nested, both the custom-days dialog and the main window are disabled.
  EXPECT_FALSE(sim->windowEnabled("CustomDaysDialog"));
  EXPECT_FALSE(sim->windowEnabled("MainWindow"));

  sim->requestClose("VoicePromptDialog");
  EXPECT_TRUE(sim->windowEnabled("CustomDaysDialog"));
  // Closing the voice dialog re-enables only its own owner.
  EXPECT_FALSE(sim->windowEnabled("MainWindow"));

  sim->click("CustomDaysDialog", "z3");
  sim->click("CustomDaysDialog", "按钮1");
  EXPECT_FALSE(sim->windowOpen("CustomDaysDialog"));
  EXPECT_TRUE(sim->windowEnabled("MainWindow"));
  sim->type("MainWindow", "编辑框1", "9");
  sim->type("MainWindow", "编辑框2", "0");
  sim->click("MainWindow", "添加闹钟");
  // The nested dialog left the custom days intact, so z3 gives 周三.
  EXPECT_EQ(alarmList().back(), "9时0分-周三-启用-");
}

TEST_F(ModalDialogsTest, HotKeysTimersAndTheTrayGoOnInsideADialog) {
  openCustomDays();
  sim->pressHotKey(kF9);
  sim->runFor(1000);
  // F9 plays a clip within a second while the custom-days dialog is open.
  EXPECT_FALSE(sim->effects(EffectKind::PlayClip).empty());

  sim->runUntilClock(7, 30, 5);
  ASSERT_TRUE(sim->topModal());
  // The 7:30 alarm still rings over the dialog.
  EXPECT_EQ(sim->topModal()->text, "  主人，时间到~~！！");
  sim->pressOk();

  sim->trayAction(kTrayMenu);
  sim->chooseMenuItem("退出");
  sim->pressOk();
  sim->answer(kAnswerYes);
  EXPECT_TRUE(sim->exited());
}

}  // namespace
}  // namespace vesmo::test
