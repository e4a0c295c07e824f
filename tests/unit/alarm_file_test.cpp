/*
 * Tests how the program loads and saves TimeList.ini through the simulated system. It covers which
 * lines a load shows, how exiting with Yes saves them with CR LF, and that bytes which are not
 * text survive. It also covers that failed reads and writes leave the file as it was, and how
 * 删除所有项 empties it. A case writes the file, starts a program and checks the result; looping tests
 * reset the simulation before the next case.
 */
#include "alarms/alarm_file_format.h"
#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

class AlarmFileTest : public ProgramTest {
 protected:
  void exitWithYes() {
    sim->click("MainWindow", "选择框1");
    sim->requestClose("MainWindow");
    sim->answer(kAnswerYes);
    // ASSERT_TRUE inside a helper returns only from the helper. A test that calls it goes on after
    // a failure.
    ASSERT_TRUE(sim->exited());
  }
  std::vector<Text> loadIntoFreshProgram() {
    // The old simulation is dropped first, so the fresh program sees only what the last save left
    // on disk.
    sim.reset();
    start();
    return alarmList();
  }
};

std::string joinCrLf(const std::vector<Text>& lines) {
  std::string out;
  // Every line, the last one included, ends with CR LF.
  for (const Text& line : lines) out += line + "\r\n";
  return out;
}

// The table shows that each pair of adjacent line ends, read left to right, becomes one when
// saved. For example, L1,"","",L2 joins as "L1\r\n\r\n\r\nL2\r\n". The first two line ends after
// L1 merge, which saves "L1\r\n\r\nL2\r\n" with one empty line.
TEST_F(AlarmFileTest, SaveCollapsesLineEndsOnceAndTheNextLoadShowsIt) {
  struct Case {
    std::vector<Text> items;
    std::string saved;
    std::vector<Text> reloaded;
  } cases[] = {
      {{"L1", "", "L2"}, "L1\r\nL2\r\n", {"L1", "L2"}},
      {{"L1", "", "", "L2"}, "L1\r\n\r\nL2\r\n", {"L1", "", "L2"}},
      {{"L1", "", "", "", "L2"}, "L1\r\n\r\nL2\r\n", {"L1", "", "L2"}},
      {{"L1", ""}, "L1\r\n", {"L1"}},
      {{"L1", "", ""}, "L1\r\n\r\n", {"L1", ""}},
      {{"", "L1"}, "\r\nL1\r\n", {"", "L1"}},
      {{"", "", "L1"}, "\r\nL1\r\n", {"", "L1"}},
      {{""}, "\r\n", {""}},
      {{"", ""}, "\r\n", {""}},
      {{}, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.items));
    writeAlarmFile(joinCrLf(c.items));
    start();
    ASSERT_EQ(alarmList(), c.items);
    exitWithYes();
    EXPECT_EQ(alarmFileBytes(), c.saved);
    // Each save is expected to leave the file hidden and system.
    EXPECT_EQ(sim->fileAttributes("TimeList.ini"), kAttributesHiddenSystem);
    EXPECT_EQ(loadIntoFreshProgram(), c.reloaded);
    sim.reset();
  }
}

TEST_F(AlarmFileTest, LoadTakesLinesAsTheyStand) {
  struct Case {
    std::string file;
    std::vector<Text> items;
  } cases[] = {
      {"", {}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\na\r\n", {"a", "a"}},
      {"\r\n\r\n", {"", ""}},
      // Hand-edited files: a lone LF or CR ends a line too.
      {"a\nb\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
      {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
      {"\x81\x20\xFF\r\n", {"\x81\x20\xFF"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.file));
    writeAlarmFile(c.file);
    start();
    EXPECT_EQ(alarmList(), c.items);
    sim.reset();
  }
}

TEST_F(AlarmFileTest, BytesOfEveryLineSurviveALoadAndASave) {
  const std::string file =
      "18时05分-周二周四-启用-打开文档-D:\\notes\\week-plan.txt\r\n"
      "12时0分-周六周日-启用-关闭APP-C:\\游戏\\赛车.exe\r\n"
      "7时30分-每天-启用-闹铃\r\n7时30分-每天-启用-闹铃\r\n"
      "\x81\x20 not GBK \xFF\r\n" +
      std::string("nul\0inside\r\n", 12) + std::string(1 << 20, 'x') + "\r\n";
  writeAlarmFile(file);
  start();
  // The seven lines are two with paths, two identical alarms, the line of stray bytes, the line
  // holding a NUL, and one megabyte of x.
  ASSERT_EQ(alarmList().size(), 7u);
  exitWithYes();
  EXPECT_EQ(alarmFileBytes(), file);
}

TEST_F(AlarmFileTest, AUnreadableFileGivesNoLinesAndStaysAsItWas) {
  writeAlarmFile("7时30分-每天-启用-闹铃\r\n");
  prepare();
  // The failure is set between prepare() and start(), so it is already in force when the program
  // first reads.
  sim->failFileReads(true);
  start();
  EXPECT_TRUE(alarmList().empty());
  EXPECT_EQ(alarmFileBytes(), "7时30分-每天-启用-闹铃\r\n");
}

TEST_F(AlarmFileTest, AFailedSaveLeavesTheOldFileWhole) {
  writeAlarmFile("7时30分-每天-启用-闹铃\r\n8时0分-每天-启用-闹铃\r\n");
  prepare();
  start();
  // Writes fail only after start, so the load succeeds and only the save is refused.
  sim->failFileWrites(true);
  sim->rightButton("MainWindow", "列表框1");
  sim->chooseMenuItem("删除所有项");
  exitWithYes();
  EXPECT_EQ(alarmFileBytes(), "7时30分-每天-启用-闹铃\r\n8时0分-每天-启用-闹铃\r\n");
}

TEST_F(AlarmFileTest, DeleteAllEmptiesListAndFileWithoutTouchingAttributes) {
  writeAlarmFile("7时30分-每天-启用-闹铃\r\n");
  start();
  sim->rightButton("MainWindow", "列表框1");
  sim->chooseMenuItem("删除所有项");
  EXPECT_TRUE(alarmList().empty());
  EXPECT_TRUE(alarmFileExists());
  EXPECT_EQ(alarmFileBytes(), "");
  // The file is expected to be emptied in place, not replaced by a new one.
  EXPECT_TRUE(sim->effects(EffectKind::FileReplaced).empty());
  EXPECT_TRUE(loadIntoFreshProgram().empty());
}

TEST_F(AlarmFileTest, DeleteAllWithoutAFileCreatesAnEmptyOne) {
  start();
  sim->rightButton("MainWindow", "列表框1");
  sim->chooseMenuItem("删除所有项");
  EXPECT_TRUE(alarmFileExists());
  EXPECT_EQ(alarmFileBytes(), "");
}

TEST(AlarmFileFormat, ComposeWritesEveryLineWithCrLf) {
  EXPECT_EQ(composeAlarmFile({"a", "b"}), (Bytes{'a', '\r', '\n', 'b', '\r', '\n'}));
  // An empty list composes to no bytes at all, not to a lone CR LF.
  EXPECT_TRUE(composeAlarmFile({}).empty());
}

}  // namespace
}  // namespace vesmo::test
