/*
 * Exercises the main window's editor: typing the hour and minute, picking 重复方式 and 闹钟方式, and
 * adding. An add composes a line such as 7时30分-每天-启用-闹铃, appends it to the list and saves
 * TimeList.ini. Choosing an action shows a choice notice that closes after 3 s, which is why tests
 * run 3000 ms after it; actions that need a file first open a file dialog. Custom days come from
 * CustomDaysDialog, whose confirmed days feed a single add.
 */
#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

class EditorTest : public ProgramTest {
 protected:
  void SetUp() override { start(); }
  // Types the time, adds, and lets the success notice close.
  void add(std::string_view hour, std::string_view minute) {
    sim->type("MainWindow", "编辑框1", hour);
    sim->type("MainWindow", "编辑框2", minute);
    sim->click("MainWindow", "添加闹钟");
    // The success notice closes on its own after 3000 ms.
    sim->runFor(3000);
  }
  void chooseAction(int index) { sim->select("MainWindow", "闹钟方式组合框", index); }
  void chooseCustomDays(std::initializer_list<std::string_view> boxes) {
    // Index 3 of 重复方式 opens CustomDaysDialog, and 按钮1 confirms it.
    sim->select("MainWindow", "重复方式", 3);
    ASSERT_TRUE(sim->windowOpen("CustomDaysDialog"));
    for (std::string_view box : boxes) sim->click("CustomDaysDialog", box);
    sim->click("CustomDaysDialog", "按钮1");
  }
  // Empty string when the list has no lines.
  Text lastLine() { return alarmList().empty() ? "" : alarmList().back(); }
};

TEST_F(EditorTest, AddComposesTheLineSavesAndNotifies) {
  sim->select("MainWindow", "重复方式", 1);
  chooseAction(0);
  // Choosing an action brings up a choice notice; waiting 3000 ms lets it close before typing.
  sim->runFor(3000);
  sim->type("MainWindow", "编辑框1", "7");
  sim->type("MainWindow", "编辑框2", "30");
  sim->click("MainWindow", "添加闹钟");
  EXPECT_EQ(alarmList(), (std::vector<Text>{"7时30分-每天-启用-闹铃"}));
  EXPECT_EQ(alarmFileBytes(), "7时30分-每天-启用-闹铃\r\n");
  EXPECT_EQ(sim->text("MainWindow", "编辑框1"), "");
  EXPECT_EQ(sim->text("MainWindow", "编辑框2"), "");
  // After an add, the button stays disabled until the time is edited again.
  EXPECT_FALSE(sim->enabled("MainWindow", "添加闹钟"));
  ASSERT_TRUE(sim->topModal());
  EXPECT_EQ(sim->topModal()->text, "  已成功添加闹钟！");
  EXPECT_EQ(sim->topModal()->caption, "提示！（3秒后自动关闭本信息框...）");
  // One beep, for the success notice.
  EXPECT_EQ(sim->effects(EffectKind::Beep).size(), 1u);
}

TEST_F(EditorTest, LinesByRepeatAndAction) {
  struct Case {
    int repeat;  // -1: left as it was
    int action;  // -1: none selected since the last add
    std::string hour, minute;
    Text line;
  } cases[] = {
      // The repeat item the window opens with.
      {-1, 0, "24", "60", "24时60分-只响一次-启用-闹铃"},
      {0, 1, "23", "0", "23时0分-只响一次-启用-关机"},
      {2, -1, "6", "45", "6时45分-周一至周五-启用-"},
      {1, 2, "07", "05", "07时05分-每天-启用-重启"},
      {1, 0, " ", "5", " 时5分-每天-启用-闹铃"},
  };
  // The text is not checked, so 24 and 60 or a blank hour go into the line as typed, and 07 keeps
  // its zero. With no action picked since the last add the action field is empty, and an untouched
  // repeat keeps the window's first item, 只响一次.
  for (const Case& c : cases) {
    if (c.repeat >= 0) sim->select("MainWindow", "重复方式", c.repeat);
    if (c.action >= 0) {
      chooseAction(c.action);
      // Waits out the choice notice.
      sim->runFor(3000);
    }
    add(c.hour, c.minute);
    EXPECT_EQ(lastLine(), c.line);
  }
}

TEST_F(EditorTest, AnAddWithTheDropDownsUntouchedRingsOnceOnly) {
  add("7", "30");
  EXPECT_EQ(lastLine(), "7时30分-只响一次-启用-");
  // Selecting at start ran no handler: no dialog, and only the add's notice.
  EXPECT_TRUE(sim->effects(EffectKind::OpenFileDialog).empty());
  EXPECT_EQ(sim->effects(EffectKind::WindowCreated).size(), 1u);
  EXPECT_EQ(sim->effects(EffectKind::Notice).size(), 1u);
}

TEST_F(EditorTest, ActionsWithAFileAskForItAndShowTheirChoice) {
  chooseAction(4);
  ASSERT_TRUE(sim->topModal());
  // Index 4 opens a dialog titled 打开关闭app; index 5 opens one titled 打开文档.
  EXPECT_EQ(sim->effects(EffectKind::OpenFileDialog).back().text, "打开关闭app");
  sim->chooseFile("C:\\Program Files\\x\\y.exe");
  ASSERT_TRUE(sim->topModal());
  EXPECT_EQ(sim->topModal()->text,
            "  你选择的闹钟方式为：\r\n\r\n  打开APP-C:\\Program Files\\x\\y.exe");
  sim->runFor(3000);
  sim->select("MainWindow", "重复方式", 1);
  add("8", "05");
  EXPECT_EQ(lastLine(), "8时05分-每天-启用-打开APP-C:\\Program Files\\x\\y.exe");

  // A cancelled dialog keeps the file chosen last time.
  chooseAction(3);
  sim->cancelFileDialog();
  // Indices 3 and 4 share one remembered file, so the cancelled 关闭APP dialog shows the path picked
  // for 打开APP.
  EXPECT_EQ(sim->topModal()->text,
            "  你选择的闹钟方式为：\r\n\r\n  关闭APP-C:\\Program Files\\x\\y.exe");
  sim->runFor(3000);
  chooseAction(5);
  EXPECT_EQ(sim->effects(EffectKind::OpenFileDialog).back().text, "打开文档");
  sim->cancelFileDialog();
  // 打开文档 keeps its own file, still none here, so nothing follows its dash.
  EXPECT_EQ(sim->topModal()->text, "  你选择的闹钟方式为：\r\n\r\n  打开文档-");
  sim->runFor(3000);

  chooseAction(1);
  // 关机 needs no file and opens no dialog.
  EXPECT_EQ(sim->topModal()->text, "  你选择的闹钟方式为：\r\n\r\n  关机");
}

// Only a path written in GBK can go into a line and be opened again.
TEST_F(EditorTest, AFileThatGbkCannotNameIsRefusedAndTheDialogKeepsItsEarlierFile) {
  // Shared check: an error box with kIconError and the refusal text, closed with OK.
  const auto expectRefusal = [this] {
    ASSERT_TRUE(sim->topModal());
    EXPECT_EQ(sim->topModal()->kind, sim::SimModal::Kind::MessageBox);
    EXPECT_EQ(sim->topModal()->style, kIconError);
    EXPECT_EQ(sim->topModal()->text,
              "所选文件的路径中有本程序无法保存的字符，不能使用。\r\n\r\n"
              "请把文件改名或移到别的文件夹后再选。");
    sim->pressOk();
  };
  chooseAction(5);
  sim->chooseFile("D:\\文档\\计划.txt");
  sim->runFor(3000);
  chooseAction(5);
  sim->chooseUnusableFile();
  expectRefusal();
  ASSERT_TRUE(sim->topModal());
  // After the refusal, the choice notice shows the file picked before.
  EXPECT_EQ(sim->topModal()->text, "  你选择的闹钟方式为：\r\n\r\n  打开文档-D:\\文档\\计划.txt");
  sim->runFor(3000);
  add("9", "15");
  EXPECT_EQ(lastLine(), "9时15分-只响一次-启用-打开文档-D:\\文档\\计划.txt");

  sim->click("MainWindow", "选择MP3");
  sim->chooseUnusableFile();
  expectRefusal();
  // The MP3 field stays empty after a refused file.
  EXPECT_EQ(sim->text("MainWindow", "音乐文件"), "");
}

TEST_F(EditorTest, EmptyTimeIsRefusedWithABeepAndTheButtonWaitsForAnEdit) {
  sim->click("MainWindow", "添加闹钟");
  ASSERT_TRUE(sim->topModal());
  EXPECT_EQ(sim->topModal()->text,
            "你没有选择时间啊？！逗我开心？？\r\n\r\n请先选择闹钟时间......");
  EXPECT_EQ(sim->topModal()->caption, "买糕的...");
  EXPECT_EQ(sim->topModal()->style, 0x10u);
  EXPECT_EQ(sim->effects(EffectKind::Beep).size(), 1u);
  sim->pressOk();
  // After OK the button is disabled, and only this one box has come up.
  EXPECT_FALSE(sim->enabled("MainWindow", "添加闹钟"));
  EXPECT_EQ(sim->effects(EffectKind::MessageBox).size(), 1u);

  sim->type("MainWindow", "编辑框1", "7");
  // Any edit of the hour box enables the button again.
  EXPECT_TRUE(sim->enabled("MainWindow", "添加闹钟"));
  sim->click("MainWindow", "添加闹钟");
  EXPECT_EQ(sim->topModal()->text, "你没有选择分钟？！大爷您忘了？？\r\n\r\n请选择分钟......");
  sim->pressOk();
  EXPECT_TRUE(alarmList().empty());
  // Neither refusal creates TimeList.ini.
  EXPECT_FALSE(alarmFileExists());
}

TEST_F(EditorTest, CustomDaysMondayFirstAndTheLastConfirmationCounts) {
  chooseCustomDays({"z7", "z2"});
  EXPECT_FALSE(sim->windowOpen("CustomDaysDialog"));
  add("9", "15");
  // Days are written Monday first, whatever order they were clicked in.
  EXPECT_EQ(lastLine(), "9时15分-周二周日-启用-");

  chooseCustomDays({"z2"});
  chooseCustomDays({"z3"});
  // Only the last confirmation's days reach the add, so 周二 from the earlier one is gone.
  add("9", "16");
  EXPECT_EQ(lastLine(), "9时16分-周三-启用-");

  // Still "自定义", the dialog not confirmed since: no days.
  add("9", "17");
  EXPECT_EQ(lastLine(), "9时17分--启用-");
}

TEST_F(EditorTest, CustomDaysRefusesNoDayAndStaysOpen) {
  // Confirms with no box ticked.
  chooseCustomDays({});
  ASSERT_TRUE(sim->topModal());
  EXPECT_EQ(sim->topModal()->text, "你没有选择任何一天哦！");
  EXPECT_EQ(sim->topModal()->caption, "警告");
  sim->pressOk();
  EXPECT_TRUE(sim->windowOpen("CustomDaysDialog"));
  // This warning comes without a beep, unlike the empty-time refusal.
  EXPECT_TRUE(sim->effects(EffectKind::Beep).empty());
  sim->click("CustomDaysDialog", "z1");
  sim->click("CustomDaysDialog", "按钮1");
  add("9", "0");
  EXPECT_EQ(lastLine(), "9时0分-周一-启用-");
}

TEST_F(EditorTest, TheActionAppliesToOneAddOnly) {
  sim->select("MainWindow", "重复方式", 1);
  chooseAction(1);
  sim->runFor(3000);
  add("1", "1");
  add("1", "2");
  // The repeat stays 每天 for the second add, but its action field is empty.
  EXPECT_EQ(alarmList(), (std::vector<Text>{"1时1分-每天-启用-关机", "1时2分-每天-启用-"}));
}

TEST_F(EditorTest, ChooseMp3WritesTheFileEvenWhenCancelled) {
  sim->click("MainWindow", "选择MP3");
  sim->chooseFile("E:\\音乐\\起床.mp3");
  EXPECT_EQ(sim->text("MainWindow", "音乐文件"), "E:\\音乐\\起床.mp3");
  sim->type("MainWindow", "音乐文件", "");
  sim->click("MainWindow", "选择MP3");
  sim->cancelFileDialog();
  // Cancelling the dialog writes back the file chosen last time, undoing the cleared text.
  EXPECT_EQ(sim->text("MainWindow", "音乐文件"), "E:\\音乐\\起床.mp3");
}

}  // namespace
}  // namespace vesmo::test
