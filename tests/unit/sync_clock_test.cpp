#include "netsync/sync_clock.h"

#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

constexpr std::string_view kFailure = "  很抱歉，因网络问题，无法正确对时！\r\n\r\n  请稍后重试...";

class SyncClockTest : public ProgramTest {
 protected:
  void sync(std::string_view reply) {
    prepare({2024, 3, 15, 7, 29, 10});
    sim->setHttpReply(Bytes(reply.begin(), reply.end()));
    start();
    sim->trayAction(kTrayMenu);
    sim->chooseMenuItem("网络对时");
  }
};

TEST_F(SyncClockTest, SetsTheClockToTheServersMinute) {
  sync("2024-03-16 08:03:59 and more");
  const auto gets = sim->effects(EffectKind::HttpGet);
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(gets[0].text, kTimeServerUrl);
  const auto sets = sim->effects(EffectKind::ClockSet);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].text, "2024-03-16 08:03:00");
  ASSERT_TRUE(sim->topModal());
  EXPECT_EQ(sim->topModal()->text,
            "  已正确对时！\r\n\r\n  对时前：2024-03-15 07:29:10\r\n  对时后：2024-03-16 08:03:00");
  EXPECT_EQ(sim->topModal()->caption, "提示！（5秒后自动关闭本信息框...）");
  EXPECT_EQ(sim->topModal()->style, 0x40u);
  EXPECT_EQ(sim->effects(EffectKind::Notice)[0].b, 5000);
  sim->runFor(60'000);
  EXPECT_EQ(sim->now().minute, 4);
}

TEST_F(SyncClockTest, RepliesThatSetTheClockOrFail) {
  struct Case {
    std::string reply;
    std::string set;  // empty: the failure notice, the clock as it was
  } cases[] = {
      {"2024-03-15 08:03:09", "2024-03-15 08:03:00"},
      {"2024-3-5 8:03:09", "2024-03-05 08:03:00"},
      {"", ""},
      {"<html>502 Bad Gateway</html>", ""},
      {" 2024-03-15 08:03:09", ""},
      {"2024-02-30 08:03:09", ""},
      {"2024-03-15 25:03:09", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    sync(c.reply);
    const auto sets = sim->effects(EffectKind::ClockSet);
    ASSERT_TRUE(sim->topModal());
    if (c.set.empty()) {
      EXPECT_TRUE(sets.empty());
      EXPECT_EQ(sim->topModal()->text, kFailure);
      EXPECT_EQ(sim->topModal()->caption, "错误！（5秒后自动关闭本信息框...）");
      EXPECT_EQ(sim->topModal()->style, 0x30u);
    } else {
      ASSERT_EQ(sets.size(), 1u);
      EXPECT_EQ(sets[0].text, c.set);
    }
    sim.reset();
  }
}

TEST_F(SyncClockTest, AClockThatWillNotChangeIsReportedAsTheFailure) {
  prepare();
  sim->refuseClockChanges(true);
  const std::string_view reply = "2024-03-15 08:03:09";
  sim->setHttpReply(Bytes(reply.begin(), reply.end()));
  start();
  sim->trayAction(kTrayMenu);
  sim->chooseMenuItem("网络对时");
  ASSERT_TRUE(sim->topModal());
  EXPECT_EQ(sim->topModal()->text, kFailure);
}

}  // namespace
}  // namespace vesmo::test
