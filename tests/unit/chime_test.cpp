/*
 * Checks the hourly, half-hourly and interval chimes of the main window. Each test begins at
 * 10:15:00 on 15 March 2024, ticks boxes or types an interval, and runs simulated time. It then
 * turns the offset of every ring notice back into an hour:minute string. The 整点半点 timer period
 * shows whether the hour and half-hour checker is running, and 选时时钟 whether the interval one is; a
 * period of 0 means stopped.
 */
#include <algorithm>

#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

constexpr std::int64_t kHour = 3'600'000;

class ChimeTest : public ProgramTest {
 protected:
  // Every test starts at 10:15, and ringTimes below counts from that time.
  void SetUp() override { start({2024, 3, 15, 10, 15, 0}); }
  std::vector<sim::Effect> ringNotices() {
    std::vector<sim::Effect> rings;
    for (const auto& e : sim->effects(EffectKind::Notice)) {
      if (e.text == "  主人，时间到~~！！") rings.push_back(e);
    }
    return rings;
  }
  // The clock times at which the ring notice came up.
  std::vector<std::string> ringTimes() {
    std::vector<std::string> times;
    const DateTime start{2024, 3, 15, 10, 15, 0};
    for (const auto& e : ringNotices()) {
      // Adds the notice's offset in seconds to 10:15:00 and wraps at midnight. A ring at 2'728'000
      // ms gives 36'900 + 2'728 = 39'628 s, shown as "11:0" because minutes are not padded.
      const std::int64_t seconds = ((start.hour * 60 + start.minute) * 60 + e.at / 1000) % 86400;
      times.push_back(std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60));
    }
    return times;
  }
};

TEST_F(ChimeTest, FullHourOnlyOncePerHour) {
  sim->click("MainWindow", "整点");
  // The timer passes every 31 s, yet each full hour rings only once: 11:00 and 12:00 within the
  // two hours from 10:15.
  sim->runFor(2 * kHour);
  EXPECT_EQ(ringTimes(), (std::vector<std::string>{"11:0", "12:0"}));
  EXPECT_EQ(sim->timerPeriod("MainWindow", "整点半点"), 31000);
}

TEST_F(ChimeTest, HalfHourAndBoth) {
  sim->click("MainWindow", "半点");
  sim->runFor(kHour);
  EXPECT_EQ(ringTimes(), (std::vector<std::string>{"10:30"}));
  sim->click("MainWindow", "整点");
  sim->runFor(kHour);
  // From 11:15 with both boxes ticked, the next hour adds 11:30 and 12:00.
  EXPECT_EQ(ringTimes(), (std::vector<std::string>{"10:30", "11:30", "12:0"}));
}

TEST_F(ChimeTest, UncheckingBothStopsTheTimerAtItsNextPeriod) {
  sim->click("MainWindow", "整点");
  sim->click("MainWindow", "半点");
  // The third click unticks 整点, leaving only 半点.
  sim->click("MainWindow", "整点");
  EXPECT_EQ(sim->timerPeriod("MainWindow", "整点半点"),
            31000);  // a click that unchecks starts it too
  sim->runFor(kHour);
  EXPECT_EQ(ringTimes(), (std::vector<std::string>{"10:30"}));
  sim->click("MainWindow", "半点");
  // Unticking the last box restarts the 31 s timer; the pass that comes at exactly 31'000 ms finds
  // nothing ticked and stops it.
  sim->runFor(30'999);
  EXPECT_EQ(sim->timerPeriod("MainWindow", "整点半点"), 31000);
  sim->runFor(1);
  EXPECT_EQ(sim->timerPeriod("MainWindow", "整点半点"), 0);
}

TEST_F(ChimeTest, ChimeSpeaksWhileVoiceIsTicked) {
  sim->click("MainWindow", "语音");
  sim->click("MainWindow", "整点");
  sim->runFor(kHour);
  // 11:00: opening, hour, address and phrase; minute 0 has no clip.
  EXPECT_EQ(sim->effects(EffectKind::PlayClip).size(), 4u);
  EXPECT_TRUE(sim->effects(EffectKind::StartProgram).empty());
}

TEST_F(ChimeTest, IntervalBoxWaitsForAnEditThenRingsEveryPeriod) {
  EXPECT_FALSE(sim->enabled("MainWindow", "选时"));
  sim->spin("MainWindow", "分", 1);
  EXPECT_TRUE(sim->enabled("MainWindow", "选时"));
  sim->spin("MainWindow", "分", -1);
  EXPECT_TRUE(sim->enabled("MainWindow", "选时"));

  sim->type("MainWindow", "时", "1");
  sim->type("MainWindow", "分", "30");
  sim->click("MainWindow", "选时");
  // (1 × 60 + 30) × 60'000 = 5'400'000 ms.
  EXPECT_EQ(sim->timerPeriod("MainWindow", "选时时钟"), 5'400'000);
  // Changing 分 afterwards leaves the running period alone; the period is read only when the box is
  // ticked.
  sim->type("MainWindow", "分", "0");
  sim->runFor(3 * 5'400'000LL);
  EXPECT_EQ(ringTimes().size(), 3u);
  sim->click("MainWindow", "选时");
  EXPECT_EQ(sim->timerPeriod("MainWindow", "选时时钟"), 0);
  sim->runFor(5'400'000);
  EXPECT_EQ(ringTimes().size(), 3u);
}

TEST_F(ChimeTest, IntervalPeriods) {
  // Cases: 24 h 60 min gives (1440 + 60) × 60'000 = 90'000'000. 600 h would be 2'160'000'000,
  // above INT32_MAX, so the period is clamped there. Negative, zero and empty values give 0 and no
  // timer, while fractions such as 0.5 h are accepted.
  struct Case {
    const char* hours;
    const char* minutes;
    std::int32_t period;
  } cases[] = {
      {"0", "0", 0},
      {"0", "1", 60'000},
      {"24", "60", 90'000'000},
      {"1", "30", 5'400'000},
      {"-1", "0", 0},
      {"600", "0", INT32_MAX},
      {"", "", 0},
      {"0.5", "0", 1'800'000},
  };
  sim->type("MainWindow", "时", "0");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hours) + " " + c.minutes);
    sim->type("MainWindow", "时", c.hours);
    sim->type("MainWindow", "分", c.minutes);
    sim->click("MainWindow", "选时");  // checks it
    EXPECT_TRUE(sim->checked("MainWindow", "选时"));
    EXPECT_EQ(sim->timerPeriod("MainWindow", "选时时钟"), c.period);
    sim->click("MainWindow", "选时");  // unchecks it
    EXPECT_EQ(sim->timerPeriod("MainWindow", "选时时钟"), 0);
  }
}

TEST_F(ChimeTest, AnIntervalShorterThanItsNoticeRingsOneNoticeAtATime) {
  // 0.001 min is 60 ms, far shorter than a ring notice stays up.
  sim->type("MainWindow", "分", "0.001");  // 60 ms
  sim->click("MainWindow", "选时");
  sim->runFor(10 * 60'000);
  const auto rings = ringNotices();
  ASSERT_GE(rings.size(), 50u);
  std::int64_t shortestGap = kHour;
  for (std::size_t i = 1; i < rings.size(); ++i) {
    shortestGap = std::min(shortestGap, rings[i].at - rings[i - 1].at);
  }
  EXPECT_GE(shortestGap, 10'000);  // each came after the last had closed
  sim->click("MainWindow", "选时");
  sim->runFor(10'000);
  // After unticking and 10 s more, every ring has played one clip and stopped it once.
  EXPECT_EQ(sim->effects(EffectKind::PlayClip).size(), rings.size());
  EXPECT_EQ(sim->effects(EffectKind::StopSound).size(), rings.size());
}

TEST_F(ChimeTest, AChimeHeldPastTheNextOneDoesNotRingInsideItself) {
  sim->click("MainWindow", "整点");
  sim->click("MainWindow", "半点");
  sim->runUntilClock(11, 0, 30);  // the ring of 11:00:28 is up
  ASSERT_EQ(ringTimes(), (std::vector<std::string>{"10:30", "11:0"}));
  sim->requestClose("MainWindow");  // its question holds the ring past 11:30
  sim->runUntilClock(11, 35);
  // The 11:30 ring is skipped, not delayed, because the pass holding the 11:00 notice is still
  // open.
  EXPECT_EQ(ringTimes(), (std::vector<std::string>{"10:30", "11:0"}));
  sim->answer(kAnswerNo);
  sim->runUntilClock(12, 5);
  // After No, chiming goes on with 12:00.
  EXPECT_EQ(ringTimes(), (std::vector<std::string>{"10:30", "11:0", "12:0"}));
}

}  // namespace
}  // namespace vesmo::test
