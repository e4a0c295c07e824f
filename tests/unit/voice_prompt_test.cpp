/*
 * Checks the voice dialog that hot key 0x77 opens. Its radio buttons choose the address and phrase
 * that 0x78 speaks, 选择框1 mutes them, and 按钮1 confirms. spoken clears earlier effects, speaks, and
 * turns the address and phrase clips it finds back into numbers 1 to 7, or 0 when absent.
 */
#include "tests/unit/program_fixture.h"
#include "voice/voice_clips.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

class VoicePromptTest : public ProgramTest {
 protected:
  void SetUp() override { start({2024, 3, 15, 7, 30, 0}); }
  void open() {
    sim->pressHotKey(0x77);
    ASSERT_TRUE(sim->windowOpen("VoicePromptDialog"));
  }
  void openClickAndConfirm(const std::vector<std::string_view>& controls) {
    open();
    for (std::string_view control : controls) sim->click("VoicePromptDialog", control);
    sim->click("VoicePromptDialog", "按钮1");
    EXPECT_FALSE(sim->windowOpen("VoicePromptDialog"));
  }
  // The address and phrase of the next announcement, 0 for none.
  std::pair<int, int> spoken() {
    sim->clearEffects();
    sim->pressHotKey(0x78);
    sim->runFor(4000);
    int address = 0, phrase = 0;
    for (const auto& e : sim->effects(EffectKind::PlayClip)) {
      // Clip ids run on from addressClip(0) and phraseClip(0), so subtracting the base gives the
      // choice number.
      if (e.a > addressClip(0) && e.a <= addressClip(7))
        address = static_cast<int>(e.a - addressClip(0));
      if (e.a > phraseClip(0) && e.a <= phraseClip(7))
        phrase = static_cast<int>(e.a - phraseClip(0));
    }
    return {address, phrase};
  }
};

// Cases run in order on one program, so a choice a case leaves alone carries over from the one
// before. d10 alone sets phrase 3 and keeps address 5, and d3 then d6 keeps phrase 3 with the
// later address, 6.
TEST_F(VoicePromptTest, ChoicesThroughTheDialog) {
  struct Case {
    std::vector<std::string_view> clicks;
    std::pair<int, int> spoken;
  } cases[] = {
      {{}, {2, 1}},
      {{"d5", "d12"}, {5, 5}},
      {{"d10"}, {5, 3}},
      {{"d3", "d6"}, {6, 3}},
      {{"选择框1"}, {0, 0}},
      {{"d4"}, {4, 0}},
      {{"d3", "选择框1"}, {3, 0}},
      {{"选择框1", "选择框1"}, {0, 0}},
      {{"d1", "d14"}, {1, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.clicks));
    openClickAndConfirm(c.clicks);
    EXPECT_EQ(spoken(), c.spoken);
  }
}

// Reopening shows no radio or 选择框1 checked, the groups visible and 标签2 hidden, even after a
// confirmed mute.
TEST_F(VoicePromptTest, EveryOpeningStartsBlank) {
  openClickAndConfirm({"d5", "选择框1"});
  open();
  for (const char* radio : {"d1", "d5", "d8", "d14"})
    EXPECT_FALSE(sim->checked("VoicePromptDialog", radio));
  EXPECT_FALSE(sim->checked("VoicePromptDialog", "选择框1"));
  EXPECT_TRUE(sim->visible("VoicePromptDialog", "d5"));
  EXPECT_FALSE(sim->visible("VoicePromptDialog", "标签2"));
}

// Unmuting brings the hidden radios back with d9 still checked.
TEST_F(VoicePromptTest, MuteHidesTheGroupsWithoutUncheckingThem) {
  open();
  sim->click("VoicePromptDialog", "d9");
  sim->click("VoicePromptDialog", "选择框1");
  EXPECT_FALSE(sim->visible("VoicePromptDialog", "分组框1"));
  EXPECT_FALSE(sim->visible("VoicePromptDialog", "d9"));
  EXPECT_TRUE(sim->visible("VoicePromptDialog", "标签2"));
  sim->click("VoicePromptDialog", "选择框1");
  EXPECT_TRUE(sim->visible("VoicePromptDialog", "d9"));
  EXPECT_TRUE(sim->checked("VoicePromptDialog", "d9"));
  EXPECT_FALSE(sim->visible("VoicePromptDialog", "标签2"));
}

// Without confirming, d1 and d9 apply at once and closing keeps them. d4 clicked and then closed
// leaves the address at 1.
TEST_F(VoicePromptTest, OnlyD1D2AndMuteTakeEffectWithoutConfirming) {
  open();
  sim->click("VoicePromptDialog", "d1");
  sim->click("VoicePromptDialog", "d9");
  EXPECT_EQ(spoken(), std::pair(1, 1));  // F9 from inside the open dialog
  sim->requestClose("VoicePromptDialog");
  EXPECT_FALSE(sim->windowOpen("VoicePromptDialog"));
  EXPECT_EQ(spoken(), std::pair(1, 1));

  open();
  sim->click("VoicePromptDialog", "d4");
  sim->requestClose("VoicePromptDialog");
  EXPECT_EQ(spoken(), std::pair(1, 1));
}

TEST_F(VoicePromptTest, HotKeysWorkWhileTheWindowIsHidden) {
  sim->minimise("MainWindow");
  EXPECT_EQ(spoken(), std::pair(2, 1));
  open();
}

// The fixture's program is dropped first so 0x78 can be taken before a new start. Then nothing is
// spoken, yet 0x77 still opens the dialog.
TEST_F(VoicePromptTest, AKeyHeldElsewhereDoesNothingAndTheOtherStillWorks) {
  sim.reset();
  prepare({2024, 3, 15, 7, 30, 0});
  sim->takeHotKey(0x78);
  start();
  EXPECT_EQ(spoken(), std::pair(0, 0));
  EXPECT_TRUE(sim->effects(EffectKind::PlayClip).empty());
  open();
}

}  // namespace
}  // namespace vesmo::test
