/*
 * Tests that ticking 选择框1 writes the quoted program path as the value "clock" under the Run key.
 * The machine's root comes first, and the user's root is used when the machine refuses changes.
 * Unticking deletes the value under both roots. Neither a tick nor an untick may show a notice or
 * a message box. A last test checks that 关于 shows an information box closed with OK.
 */
#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

constexpr std::string_view kRunKey = "software\\microsoft\\windows\\CurrentVersion\\Run";

constexpr RegistryRoot kMachine = RegistryRoot::LocalMachine;
constexpr RegistryRoot kUser = RegistryRoot::CurrentUser;

class AutostartTest : public ProgramTest {
 protected:
  std::optional<Text> runValue(RegistryRoot root) {
    return sim->registryValue(root, kRunKey, "clock");
  }
  // The path is quoted so that a folder containing spaces still names one program.
  Text quotedProgramPath() const { return "\"" + folder.string() + "\\VesmoClock.exe\""; }
};

TEST_F(AutostartTest, TickingWritesTheQuotedPathForTheMachineAndUntickingDeletesIt) {
  start();
  sim->click("MainWindow", "选择框1");
  EXPECT_EQ(runValue(kMachine), quotedProgramPath());
  EXPECT_EQ(runValue(kUser), std::nullopt);
  EXPECT_TRUE(sim->checked("MainWindow", "选择框1"));

  sim->click("MainWindow", "选择框1");
  EXPECT_EQ(runValue(kMachine), std::nullopt);
  EXPECT_FALSE(sim->checked("MainWindow", "选择框1"));
  EXPECT_TRUE(sim->effects(EffectKind::Notice).empty());
  EXPECT_TRUE(sim->effects(EffectKind::MessageBox).empty());
}

// Without administrator rights the machine's key refuses every change.
TEST_F(AutostartTest, WithoutRightsTheUsersRunKeyTakesTheValueAndUntickingDeletesIt) {
  prepare();
  // The refusal is set between prepare() and start(), so it applies from the first click.
  sim->refuseRegistryChanges(kMachine, true);
  start();
  sim->click("MainWindow", "选择框1");
  EXPECT_EQ(runValue(kMachine), std::nullopt);
  EXPECT_EQ(runValue(kUser), quotedProgramPath());
  EXPECT_TRUE(sim->checked("MainWindow", "选择框1"));

  sim->click("MainWindow", "选择框1");
  EXPECT_EQ(runValue(kUser), std::nullopt);
  EXPECT_TRUE(sim->effects(EffectKind::Notice).empty());
  EXPECT_TRUE(sim->effects(EffectKind::MessageBox).empty());
}

// One run with the rights and one without leave a value under each root.
TEST_F(AutostartTest, UntickingDeletesTheValueUnderBothRoots) {
  start();
  // With rights, the tick writes the machine's value. Once the machine's key is refused, the
  // untick cannot delete that value, and the next tick falls back to the user's key.
  sim->click("MainWindow", "选择框1");
  sim->refuseRegistryChanges(kMachine, true);
  sim->click("MainWindow", "选择框1");
  sim->click("MainWindow", "选择框1");
  sim->refuseRegistryChanges(kMachine, false);
  ASSERT_TRUE(runValue(kMachine).has_value());
  ASSERT_TRUE(runValue(kUser).has_value());

  sim->click("MainWindow", "选择框1");
  EXPECT_EQ(runValue(kMachine), std::nullopt);
  EXPECT_EQ(runValue(kUser), std::nullopt);
}

TEST_F(AutostartTest, TickingWithRightsTakesBackTheUsersValue) {
  prepare();
  sim->refuseRegistryChanges(kMachine, true);
  start();
  sim->click("MainWindow", "选择框1");
  // With the user's key also refused, the untick leaves the user's value in place.
  sim->refuseRegistryChanges(kUser, true);
  sim->click("MainWindow", "选择框1");
  ASSERT_TRUE(runValue(kUser).has_value());
  sim->refuseRegistryChanges(kMachine, false);
  sim->refuseRegistryChanges(kUser, false);

  // This tick, made with rights, is expected to write the machine's value and delete the user's.
  sim->click("MainWindow", "选择框1");
  EXPECT_EQ(runValue(kMachine), quotedProgramPath());
  EXPECT_EQ(runValue(kUser), std::nullopt);
}

TEST_F(ProgramTest, AboutIsAnInformationBoxWithOk) {
  start();
  sim->trayAction(kTrayMenu);
  sim->chooseMenuItem("关于");
  ASSERT_TRUE(sim->topModal());
  EXPECT_EQ(sim->topModal()->caption, "哈你的罗～～");
  // 0x40 is MB_ICONINFORMATION; MB_OK adds nothing, since its value is 0.
  EXPECT_EQ(sim->topModal()->style, 0x40u);
  sim->runFor(31'000);  // the timers go on behind it
  // The box is expected to stay up until OK is pressed.
  sim->pressOk();
  EXPECT_FALSE(sim->topModal());
}

}  // namespace
}  // namespace vesmo::test
