/*
 * Tests the list box's right-click menu and double-click on an alarm line. Each case writes the
 * lines to TimeList.ini before start, runs the command on a selected index, and compares both the
 * list and the saved bytes. The expected bytes come from composeAlarmFile applied to the expected
 * lines. State commands change only the 启用/暂停 field, delete commands remove lines, and a command
 * with no selection changes nothing.
 */
#include "alarms/alarm_file_format.h"
#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

class ListCommandsTest : public ProgramTest {
 protected:
  void startWith(const std::vector<Text>& lines) {
    std::string file;
    // Each line ends in CRLF, matching the bytes the program saves.
    for (const Text& line : lines) file += line + "\r\n";
    writeAlarmFile(file);
    start();
  }
  // Selects the line first, since the menu commands act on the selected item; index -1 leaves none
  // selected.
  void menu(int index, std::string_view item) {
    sim->selectItem("MainWindow", "列表框1", index);
    sim->rightButton("MainWindow", "列表框1");
    sim->chooseMenuItem(item);
  }
  std::string saved(const std::vector<Text>& lines) {
    // The expected file is built by composeAlarmFile rather than written by hand.
    const Bytes bytes = composeAlarmFile(lines);
    return {bytes.begin(), bytes.end()};
  }
};

TEST_F(ListCommandsTest, TheListMenuOffersAllFourCommands) {
  startWith({"7时30分-每天-启用-闹铃"});
  sim->rightButton("MainWindow", "列表框1");
  EXPECT_EQ(sim->offeredMenuItems(),
            (std::vector<Text>{"删除当前项", "删除所有项", "启用此闹钟", "暂停此闹钟"}));
}

TEST_F(ListCommandsTest, StateCommandsRewriteTheLineInPlaceAndSave) {
  struct Case {
    std::string command;  // a menu item, or "double-click"
    Text before, after;
  } cases[] = {
      {"暂停此闹钟", "7时30分-每天-启用-闹铃", "7时30分-每天-暂停-闹铃"},
      {"启用此闹钟", "7时30分-每天-暂停-闹铃", "7时30分-每天-启用-闹铃"},
      {"启用此闹钟", "7时30分-每天-启用-闹铃", "7时30分-每天-启用-闹铃"},
      {"暂停此闹钟", "8时0分-只响一次-启用-", "8时0分-只响一次-暂停-"},
      {"double-click", "7时30分-每天-启用-闹铃", "7时30分-每天-暂停-闹铃"},
      {"double-click", "8时05分-周一周三周五-暂停-打开APP-C:\\x\\y.exe",
       "8时05分-周一周三周五-启用-打开APP-C:\\x\\y.exe"},
      {"double-click", "", ""},
      // The path is the user's choice and keeps its words.
      {"暂停此闹钟", "9时0分-每天-启用-打开文档-D:\\启用说明.txt",
       "9时0分-每天-暂停-打开文档-D:\\启用说明.txt"},
      {"double-click", "9时0分-每天-暂停-打开APP-D:\\启用\\a.exe",
       "9时0分-每天-启用-打开APP-D:\\启用\\a.exe"},
  };
  // Each case wraps the line between first and last, which must come through unchanged. A 启用
  // inside a path stays as it is, and a double-click on an empty line leaves it empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + " on " + c.before);
    const std::vector<Text> before = {"first", c.before, "last"};
    const std::vector<Text> after = {"first", c.after, "last"};
    startWith(before);
    if (c.command == "double-click") {
      sim->doubleClickItem("MainWindow", "列表框1", 1);
    } else {
      menu(1, c.command);
    }
    EXPECT_EQ(alarmList(), after);
    EXPECT_EQ(alarmFileBytes(), saved(after));
    // Drops the program so that the next case starts a fresh one.
    sim.reset();
  }
}

TEST_F(ListCommandsTest, DoubleClickTwiceComesBack) {
  startWith({"7时30分-每天-启用-闹铃"});
  sim->doubleClickItem("MainWindow", "列表框1", 0);
  EXPECT_EQ(alarmFileBytes(), "7时30分-每天-暂停-闹铃\r\n");
  sim->doubleClickItem("MainWindow", "列表框1", 0);
  // A second double-click restores 启用.
  EXPECT_EQ(alarmFileBytes(), "7时30分-每天-启用-闹铃\r\n");
}

TEST_F(ListCommandsTest, DeleteCurrentRemovesTheSelectedLineAndSaves) {
  startWith({"a", "b", "c"});
  menu(1, "删除当前项");
  EXPECT_EQ(alarmList(), (std::vector<Text>{"a", "c"}));
  EXPECT_EQ(alarmFileBytes(), "a\r\nc\r\n");
  menu(0, "删除当前项");
  menu(0, "删除当前项");
  EXPECT_TRUE(alarmList().empty());
  // Deleting the last line leaves an empty file that still has its hidden and system attributes.
  EXPECT_EQ(alarmFileBytes(), "");
  EXPECT_EQ(sim->fileAttributes("TimeList.ini"), kAttributesHiddenSystem);
}

TEST_F(ListCommandsTest, WithNoLineSelectedNothingChanges) {
  startWith({"7时30分-每天-启用-闹铃"});
  for (const char* item : {"删除当前项", "启用此闹钟", "暂停此闹钟"}) menu(-1, item);
  sim->doubleClickItem("MainWindow", "列表框1", -1);
  EXPECT_EQ(alarmList(), (std::vector<Text>{"7时30分-每天-启用-闹铃"}));
  // No FileReplaced effect appears: nothing was saved at all.
  EXPECT_TRUE(sim->effects(sim::EffectKind::FileReplaced).empty());
}

TEST_F(ListCommandsTest, APausedLineNeverFires) {
  startWith({"7时30分-每天-启用-打开APP-x"});
  menu(0, "暂停此闹钟");
  sim->runFor(5 * 60'000);
  // Five minutes from start include the 7:30 pass that rings in the other tests, yet the paused
  // line starts nothing.
  EXPECT_TRUE(sim->effects(sim::EffectKind::StartProgram).empty());
}

}  // namespace
}  // namespace vesmo::test
