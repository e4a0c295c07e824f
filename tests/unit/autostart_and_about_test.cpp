#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

constexpr std::string_view kRunKey = "software\\microsoft\\windows\\CurrentVersion\\Run";

TEST_F(ProgramTest, AutostartWritesTheQuotedPathAndUntickingDeletesIt) {
  start();
  sim->click("MainWindow", "选择框1");
  auto writes = sim->effects(EffectKind::RegistryWrite);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].caption, kRunKey);
  EXPECT_EQ(writes[0].text, "clock");
  EXPECT_EQ(writes[0].detail, "\"" + folder.string() + "\\VesmoClock.exe\"");
  EXPECT_TRUE(sim->checked("MainWindow", "选择框1"));

  sim->click("MainWindow", "选择框1");
  const auto deletes = sim->effects(EffectKind::RegistryDelete);
  ASSERT_EQ(deletes.size(), 1u);
  EXPECT_EQ(deletes[0].caption, kRunKey);
  EXPECT_EQ(deletes[0].text, "clock");
  EXPECT_TRUE(sim->effects(EffectKind::Notice).empty());
  EXPECT_TRUE(sim->effects(EffectKind::MessageBox).empty());
}

TEST_F(ProgramTest, AboutIsAnInformationBoxWithOk) {
  start();
  sim->trayAction(kTrayMenu);
  sim->chooseMenuItem("关于");
  ASSERT_TRUE(sim->topModal());
  EXPECT_EQ(sim->topModal()->caption, "哈你的罗～～");
  EXPECT_EQ(sim->topModal()->style, 0x40u);
  sim->runFor(31'000);  // the timers go on behind it
  sim->pressOk();
  EXPECT_FALSE(sim->topModal());
}

}  // namespace
}  // namespace vesmo::test
