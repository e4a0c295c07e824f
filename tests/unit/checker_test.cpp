/*
 * Drives the alarm checker through a simulated platform. Each test writes TimeList.ini, starts the
 * program at a set clock time, runs simulated time, and then reads back the recorded effects, the
 * list and the file. Rings are recognised by the notice text kRingText and actions by StartProgram
 * or RunCommand effects, so the counts show how often a line fired. The pass times in the comments
 * assume a checker timer that first comes 31 s after start and then every 31 s. Each pass walks
 * the lines in order and waits while a ring's notice is up.
 */
#include <map>

#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

// Milliseconds in a day, so runFor(7 * kDay) covers seven calendar days.
constexpr std::int64_t kDay = 86'400'000;
constexpr std::string_view kRingText = "  主人，时间到~~！！";

class CheckerTest : public ProgramTest {
 protected:
  // Only notices whose text is kRingText count; other notices, such as action confirmations, are
  // left out.
  std::vector<sim::Effect> rings() {
    std::vector<sim::Effect> out;
    for (const auto& e : sim->effects(EffectKind::Notice)) {
      if (e.text == kRingText) out.push_back(e);
    }
    return out;
  }
  // Counts StartProgram effects per program path; operator[] in the tests reads 0 for a path never
  // started.
  std::map<Text, int> startsByPath() {
    std::map<Text, int> starts;
    for (const auto& e : sim->effects(EffectKind::StartProgram)) ++starts[e.text];
    return starts;
  }
};

TEST_F(CheckerTest, AWeekOfAlarmsFiresEachOnItsDaysOncePerMinute) {
  // Friday 15 March 2024 to Thursday 21 March.
  writeAlarmFile(
      "7时30分-只响一次-启用-打开APP-once\r\n"
      "7时31分-每天-启用-打开APP-daily\r\n"
      "08时00分-周一至周五-启用-打开APP-weekdays\r\n"
      "9时15分-周二周四-启用-打开APP-tuethu\r\n"
      "10时0分-周一-启用-打开APP-C:\\周日\\x.exe\r\n"
      "11时0分-每天-暂停-打开APP-paused\r\n"
      "12时0分--启用-打开APP-nodays\r\n"
      "24时0分-每天-启用-打开APP-hour24\r\n"
      "7时60分-每天-启用-打开APP-minute60\r\n");
  start({2024, 3, 15, 0, 0, 0});
  sim->runFor(7 * kDay);
  // Expected counts across Friday 15 to Thursday 21: the 每天 line fires on all 7 days, 周一至周五 on the
  // weekdays 15, 18, 19, 20 and 21, and 周二周四 on 19 and 21. The 周一 line counts 2 because it fires
  // on Monday 18 and also on Sunday 17, where the 周日 in its path is matched. The paused, dayless,
  // 24时 and 60分 lines never fire.
  EXPECT_EQ(
      startsByPath(),
      (std::map<Text, int>{
          {"once", 1}, {"daily", 7}, {"weekdays", 5}, {"tuethu", 2}, {"C:\\周日\\x.exe", 2}}));
  // Nine lines less the once-only one, which is also gone from the file.
  EXPECT_EQ(alarmList().size(), 8u);
  EXPECT_EQ(alarmFileBytes().find("once"), std::string::npos);
}

TEST_F(CheckerTest, HoursAndMinutesCompareAsNumbers) {
  // The leading zeros in 07 and 05 still match 7:05.
  writeAlarmFile("07时05分-每天-启用-打开APP-a\r\n");
  start({2024, 3, 15, 7, 4, 0});
  sim->runFor(120'000);
  EXPECT_EQ(startsByPath()["a"], 1);
}

TEST_F(CheckerTest, IdenticalLinesEachRingOnceInTheirMinute) {
  writeAlarmFile("7时30分-每天-启用-闹铃\r\n7时30分-每天-启用-闹铃\r\n");
  start({2024, 3, 15, 7, 29, 40});  // passes at 7:30:11 and 7:30:42
  sim->runFor(90'000);
  // Two passes fall inside 7:30, yet the count is 2, not 4: each line rings once in its minute.
  EXPECT_EQ(rings().size(), 2u);
}

TEST_F(CheckerTest, AOnceOnlyLineAddedAgainInItsMinuteFiresInIt) {
  writeAlarmFile("7时30分-只响一次-启用-\r\n");
  start();
  sim->runUntilClock(7, 30, 15);  // fired at 7:30:02, its notice gone
  ASSERT_EQ(rings().size(), 1u);
  // Repeat index 0 gives 只响一次, so the re-added line equals the one that has just fired and left.
  sim->select("MainWindow", "重复方式", 0);
  sim->type("MainWindow", "编辑框1", "7");
  sim->type("MainWindow", "编辑框2", "30");
  sim->click("MainWindow", "添加闹钟");
  ASSERT_EQ(alarmList(), (std::vector<Text>{"7时30分-只响一次-启用-"}));
  sim->runUntilClock(7, 30, 40);  // the pass of 7:30:33
  // The new line still rings in the same minute, at the 7:30:33 pass, and then leaves the list.
  EXPECT_EQ(rings().size(), 2u);
  EXPECT_TRUE(alarmList().empty());
}

TEST_F(CheckerTest, AClockSetBackRingsTheLineAgainWhetherOrNotAnotherLineFired) {
  for (const char* other : {"7时28分-每天-启用-打开APP-other", "7时29分-每天-启用-打开APP-other"}) {
    SCOPED_TRACE(other);
    writeAlarmFile(std::string("7时30分-每天-启用-打开APP-a\r\n") + other + "\r\n");
    start();
    sim->runUntilClock(7, 30, 20);  // rang at 7:30:02
    ASSERT_EQ(startsByPath()["a"], 1);
    // Setting the clock back after 7:30 has rung brings 7:30 round again. The 7:28 and 7:29
    // variants check that the line rings again whether or not another line fired in between.
    sim->platform().clock.setSystemClock({2024, 3, 15, 7, 29, 0});
    sim->runUntilClock(7, 31, 0);  // passes at 7:29:13, 7:29:44, 7:30:15, 7:30:46
    EXPECT_EQ(startsByPath()["a"], 2);
    // Drops the simulator so that the next loop's start() builds a fresh one on the default clock.
    sim.reset();
  }
}

TEST_F(CheckerTest, OnceOnlyLinesLeaveTheListAndTheFileBeforeTheyRing) {
  writeAlarmFile(
      "7时30分-只响一次-启用-闹铃\r\n7时30分-只响一次-启用-闹铃\r\n8时0分-每天-启用-闹铃\r\n");
  start();
  sim->runUntilClock(7, 30, 2);  // the pass of 7:30:02
  ASSERT_EQ(rings().size(), 1u);
  // After the first ring only one once-only line remains in the file: each is removed and saved
  // before its own ring.
  EXPECT_EQ(alarmFileBytes(), "7时30分-只响一次-启用-闹铃\r\n8时0分-每天-启用-闹铃\r\n");
  sim->runFor(10'000);
  // The second identical line rings in the same pass once the first notice has gone.
  EXPECT_EQ(rings().size(), 2u);
  EXPECT_EQ(alarmList(), (std::vector<Text>{"8时0分-每天-启用-闹铃"}));
  EXPECT_EQ(alarmFileBytes(), "8时0分-每天-启用-闹铃\r\n");
  // The rewritten file keeps its hidden and system attributes.
  EXPECT_EQ(sim->fileAttributes("TimeList.ini"), kAttributesHiddenSystem);
}

TEST_F(CheckerTest, AOnceOnlyShutdownDoesNotComeBack) {
  writeAlarmFile("7时30分-只响一次-启用-关机\r\n");
  start();
  sim->runUntilClock(7, 30, 20);
  EXPECT_TRUE(sim->exited());
  // The line is deleted and saved before the shutdown runs, so a restart shows an empty list.
  EXPECT_EQ(alarmFileBytes(), "");
  sim.reset();
  start();
  EXPECT_TRUE(alarmList().empty());
}

TEST_F(CheckerTest, TheStraddlingLineIsTestedAgainstTheLaterTime) {
  writeAlarmFile("7时30分-每天-启用-闹铃\r\n7时31分-每天-启用-闹铃\r\n");
  start({2024, 3, 15, 7, 30, 24});  // first pass at 7:30:55
  sim->runFor(120'000);
  const auto r = rings();
  ASSERT_EQ(r.size(), 2u);
  // 31'000 ms after 7:30:24 is 7:30:55, when the 7:30 line rings. Its notice holds the pass about
  // 10 s, so the 7:31 line is compared with 7:31:05 and rings at 41'000.
  EXPECT_EQ(r[0].at, 31'000);
  EXPECT_EQ(r[1].at, 41'000);
}

TEST_F(CheckerTest, AListEmptiedDuringTheNoticeEndsThePass) {
  writeAlarmFile("7时30分-每天-启用-打开APP-first\r\n7时30分-每天-启用-打开APP-second\r\n");
  start();
  sim->runUntilClock(7, 30, 2);
  ASSERT_EQ(rings().size(), 1u);
  // Deletes every line while the first ring's notice is still up.
  sim->rightButton("MainWindow", "列表框1");
  sim->chooseMenuItem("删除所有项");
  sim->runFor(60'000);
  EXPECT_EQ(rings().size(), 1u);
  // The first line's action still follows its ring, but the pass stops instead of reaching the
  // second line.
  EXPECT_EQ(startsByPath(), (std::map<Text, int>{{"first", 1}}));
}

TEST_F(CheckerTest, PassesDoNotOverlapAndEachActionFollowsItsOwnRing) {
  // Each line holds its pass 13 s (ring and action notice); the timer comes
  // again inside the third, and a pass there would end on the last line's fields.
  writeAlarmFile(
      "7时30分-每天-启用-关闭APP-C:\\a.exe\r\n"
      "7时30分-每天-启用-关闭APP-C:\\b.exe\r\n"
      "7时30分-每天-启用-关闭APP-C:\\c.exe\r\n"
      "8时0分-每天-启用-打开APP-C:\\other.exe\r\n");
  start();
  // Three 13 s holds make a 39 s pass, which outlasts the 31 s timer.
  sim->runFor(3 * 60'000);
  std::vector<Text> commands;
  for (const auto& e : sim->effects(EffectKind::RunCommand)) commands.push_back(e.text);
  // Each TASKKILL names its own line's file, in list order.
  EXPECT_EQ(commands,
            (std::vector<Text>{"TASKKILL /F /IM \"a.exe\" /T", "TASKKILL /F /IM \"b.exe\" /T",
                               "TASKKILL /F /IM \"c.exe\" /T"}));
  // No StartProgram shows that no command took the 8时 line's 打开APP fields.
  EXPECT_TRUE(sim->effects(EffectKind::StartProgram).empty());
  EXPECT_EQ(rings().size(), 3u);
}

TEST_F(CheckerTest, EmptyAndDamagedLinesNeverFire) {
  writeAlarmFile("\r\n0时0分\r\n时分---\r\nx时y分-每天-启用-打开APP-x\r\n-----\r\n");
  start({2024, 3, 18, 0, 0, 0});  // a Monday, hour 0, minute 0
  sim->runFor(kDay);
  EXPECT_TRUE(rings().empty());
  // All five lines stay in the list; damaged lines are kept but never matched.
  EXPECT_EQ(alarmList().size(), 5u);
}

}  // namespace
}  // namespace vesmo::test
