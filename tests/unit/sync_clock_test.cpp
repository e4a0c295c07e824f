/*
 * Checks 网络对时 from the tray menu. One HTTP GET goes to timeServerUrl, and a reply body that starts
 * with a valid date and time sets the clock. Any other body or status, a refused clock change, or
 * 10 s without an answer gives a 5000 ms failure notice instead. startWith sets the clock to
 * 7:29:10 and the canned reply before the program starts.
 */
#include "netsync/sync_clock.h"

#include "netsync/time_server.h"
#include "tests/unit/program_fixture.h"
#include "voice/voice_clips.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

constexpr std::string_view kNetworkFailure =
    "  很抱歉，因网络问题，无法正确对时！\r\n\r\n  请稍后重试...";
constexpr std::string_view kRightsFailure =
    "  很抱歉，设置系统时间需要管理员权限，无法正确对时！\r\n\r\n  "
    "请以管理员身份运行本程序后重试...";
constexpr std::string_view kFailureCaption = "错误！（5秒后自动关闭本信息框...）";

// Builds a reply carrying the given body bytes and status, 200 unless stated.
sim::SimHttpReply answer(std::string_view body, int status = 200) {
  return {.status = status, .body = Bytes(body.begin(), body.end())};
}

class SyncClockTest : public ProgramTest {
 protected:
  void startWith(sim::SimHttpReply reply) {
    prepare({2024, 3, 15, 7, 29, 10});
    sim->setHttpReply(std::move(reply));
    start();
  }
  void chooseSync() {
    sim->trayAction(kTrayMenu);
    sim->chooseMenuItem("网络对时");
  }
  // Every failure notice shares one caption, a = 0x30 and a 5000 ms timeout; only the text
  // differs.
  void expectFailureNotice(std::string_view text) {
    const auto notices = sim->effects(EffectKind::Notice);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, text);
    EXPECT_EQ(notices[0].caption, kFailureCaption);
    EXPECT_EQ(notices[0].a, 0x30);
    EXPECT_EQ(notices[0].b, 5000);
  }
};

TEST_F(SyncClockTest, SetsTheClockToTheServersSecond) {
  startWith(answer("2024-03-16 08:03:59 and more"));
  chooseSync();
  const auto gets = sim->effects(EffectKind::HttpGet);
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(gets[0].text, timeServerUrl());
  const auto sets = sim->effects(EffectKind::ClockSet);
  ASSERT_EQ(sets.size(), 1u);
  // Only the leading date and time are taken; the text after them is ignored.
  EXPECT_EQ(sets[0].text, "2024-03-16 08:03:59");
  const auto notices = sim->effects(EffectKind::Notice);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text,
            "  已正确对时！\r\n\r\n  对时前：2024-03-15 07:29:10\r\n  对时后：2024-03-16 08:03:59");
  EXPECT_EQ(notices[0].caption, "提示！（5秒后自动关闭本信息框...）");
  EXPECT_EQ(notices[0].a, 0x40);
  EXPECT_EQ(notices[0].b, 5000);
}

// The date must come first: single-digit fields are padded and empty seconds after the last colon
// become 00. A leading space, a missing colon, an impossible date or time, year 0000 or any status
// but 200 fails as a network problem.
TEST_F(SyncClockTest, RepliesThatSetTheClockOrFail) {
  struct Case {
    int status;
    std::string reply;
    std::string set;  // empty: the network's failure notice, the clock as it was
  } cases[] = {
      {200, "2024-03-15 08:03:09", "2024-03-15 08:03:09"},
      {200, "2024-3-5 8:03:09", "2024-03-05 08:03:09"},
      {200, "2024-03-15 08:03:", "2024-03-15 08:03:00"},
      {200, "2024-02-29 23:59:59", "2024-02-29 23:59:59"},
      {500, "2024-03-15 08:03:09", ""},
      {404, "", ""},
      {200, "", ""},
      {200, "<html>502 Bad Gateway</html>", ""},
      {200, " 2024-03-15 08:03:09", ""},
      {200, "2024-03-15 08:03", ""},
      {200, "2023-02-29 08:03:09", ""},
      {200, "2024-04-31 08:03:09", ""},
      {200, "2024-03-15 25:03:09", ""},
      {200, "2024-03-15 08:60:09", ""},
      {200, "2024-03-15 08:03:60", ""},
      {200, "0000-03-15 08:03:09", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply + " status " + std::to_string(c.status));
    startWith(answer(c.reply, c.status));
    chooseSync();
    const auto sets = sim->effects(EffectKind::ClockSet);
    if (c.set.empty()) {
      EXPECT_TRUE(sets.empty());
      expectFailureNotice(kNetworkFailure);
    } else {
      ASSERT_EQ(sets.size(), 1u);
      EXPECT_EQ(sets[0].text, c.set);
    }
    sim.reset();
  }
}

// When the clock refuses to change, the notice asks for administrator rights instead of blaming
// the network.
TEST_F(SyncClockTest, AClockThatWillNotChangeAsksForAdministratorRights) {
  prepare();
  sim->refuseClockChanges(true);
  sim->setHttpReply(answer("2024-03-15 08:03:09"));
  start();
  chooseSync();
  expectFailureNotice(kRightsFailure);
}

TEST_F(SyncClockTest, AServerThatNeverAnswersIsGivenUpAfterTenSeconds) {
  writeAlarmFile("7时29分-每天-启用-闹铃\r\n");
  // delayMs of nullopt means the server never answers.
  startWith({.delayMs = std::nullopt});
  sim->runFor(25'000);
  chooseSync();
  // The wait dispatches: F9 speaks at once, a second 网络对时 is ignored, and
  // the alarm check comes on time.
  sim->runFor(2000);
  sim->pressHotKey(0x78);
  const auto clips = sim->effects(EffectKind::PlayClip);
  ASSERT_FALSE(clips.empty());
  EXPECT_EQ(clips[0].a, kIntroClip);
  // 27000 ms is the 25000 ms before the request plus the 2000 ms waited, so the intro starts as
  // 0x78 is pressed.
  EXPECT_EQ(clips[0].at, 27'000);
  sim->runFor(1000);
  chooseSync();
  sim->runFor(3000);
  sim->pressOk();
  sim->runFor(20'000);
  EXPECT_EQ(sim->effects(EffectKind::HttpGet).size(), 1u);
  EXPECT_TRUE(sim->effects(EffectKind::ClockSet).empty());
  const auto notices = sim->effects(EffectKind::Notice);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].text, "  主人，时间到~~！！");
  // The ring notice at 31000 ms is the alarm check during the wait. The failure at 35000 ms is
  // 10000 ms after the request made at 25000.
  EXPECT_EQ(notices[0].at, 31'000);
  EXPECT_EQ(notices[1].text, kNetworkFailure);
  EXPECT_EQ(notices[1].at, 35'000);
}

TEST_F(SyncClockTest, AReplyThatComesWithinTheTenSecondsIsTaken) {
  startWith({.body = answer("2024-03-15 08:03:09").body, .delayMs = 9900});
  chooseSync();
  sim->runFor(10'000);
  const auto sets = sim->effects(EffectKind::ClockSet);
  ASSERT_EQ(sets.size(), 1u);
  // A reply at 9900 ms, inside the 10000 ms limit, sets the clock as it arrives.
  EXPECT_EQ(sets[0].at, 9900);
  EXPECT_EQ(sets[0].text, "2024-03-15 08:03:09");
}

}  // namespace
}  // namespace vesmo::test
