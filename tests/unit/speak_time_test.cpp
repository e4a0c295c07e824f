/*
 * Checks the schedule of speakCurrentTime. The intro plays at 0 ms and the hour at 1000. The
 * minute plays at 1700 unless it is 0, the address at 2300 unless it is 0, and the phrase at 3700
 * unless it is 0. Seconds are not spoken. Each case builds a Program inside the start callback, so
 * address and phrase are set directly, without the dialog.
 */
#include "voice/speak_time.h"

#include "app/program.h"
#include "tests/unit/program_fixture.h"
#include "voice/voice_clips.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

// One played clip: when it started, in simulated ms from the start, and the clip id taken from the
// effect's a.
struct Played {
  std::int64_t at;
  long long clip;
  friend bool operator==(const Played&, const Played&) = default;
};

// Lets gtest print Played values in failure messages.
void PrintTo(const Played& p, std::ostream* os) { *os << "{" << p.at << ", " << p.clip << "}"; }

class SpeakTimeTest : public ProgramTest {
 protected:
  // Speaks once, on a program of its own with these choices.
  std::vector<Played> speak(const DateTime& at, int address, int phrase) {
    prepare(at);
    sim->start([address, phrase](Platform& platform) {
      Program program{platform};
      program.globals.voiceAddress = address;
      program.globals.voicePhrase = phrase;
      speakCurrentTime(program);
      // The beep is recorded the moment speakCurrentTime returns, so its time shows how long the
      // call held control.
      platform.ui.beep();  // marks the return
    });
    sim->runFor(10'000);
    EXPECT_TRUE(sim->effects(EffectKind::StopSound).empty());
    std::vector<Played> played;
    for (const auto& e : sim->effects(EffectKind::PlayClip)) {
      // b = 0 plays each clip once, unlike the ring clip's b = 1 loop.
      EXPECT_EQ(e.b, 0);
      played.push_back({e.at, e.a});
    }
    return played;
  }
};

TEST_F(SpeakTimeTest, Schedule) {
  struct Case {
    DateTime at;
    int address, phrase;
    std::vector<Played> played;
  } cases[] = {
      {{2024, 3, 15, 7, 30, 0},
       2,
       1,
       {{0, kIntroClip},
        {1000, hourClip(7)},
        {1700, minuteClip(30)},
        {2300, addressClip(2)},
        {3700, phraseClip(1)}}},
      {{2024, 3, 15, 8, 0, 0},
       2,
       1,
       {{0, kIntroClip}, {1000, hourClip(8)}, {2300, addressClip(2)}, {3700, phraseClip(1)}}},
      {{2024, 3, 15, 0, 5, 0}, 0, 0, {{0, kIntroClip}, {1000, hourClip(0)}, {1700, minuteClip(5)}}},
      {{2024, 3, 15, 23, 59, 59},
       0,
       3,
       {{0, kIntroClip}, {1000, hourClip(23)}, {1700, minuteClip(59)}, {3700, phraseClip(3)}}},
      {{2024, 3, 15, 12, 1, 0},
       7,
       7,
       {{0, kIntroClip},
        {1000, hourClip(12)},
        {1700, minuteClip(1)},
        {2300, addressClip(7)},
        {3700, phraseClip(7)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.at.hour << ":" << c.at.minute);
    EXPECT_EQ(speak(c.at, c.address, c.phrase), c.played);
    sim.reset();
  }
}

TEST_F(SpeakTimeTest, ReturnsRightAfterThePhrase) {
  speak({2024, 3, 15, 7, 30, 0}, 0, 0);
  const auto returned = sim->effects(EffectKind::Beep);
  ASSERT_EQ(returned.size(), 1u);
  // The call returns at 3700 ms, as the phrase clip starts, without waiting for it to finish.
  EXPECT_EQ(returned[0].at, 3700);
}

// From the tray menu the program speaks with its start-up choices, address 2 and phrase 1.
TEST_F(SpeakTimeTest, TrayMenuSpeaksWithTheStartUpChoices) {
  start({2024, 3, 15, 7, 30, 0});
  sim->trayAction(kTrayMenu);
  sim->chooseMenuItem("语音实时播报（热键F9）");
  sim->runFor(5000);
  std::vector<long long> clips;
  for (const auto& e : sim->effects(EffectKind::PlayClip)) clips.push_back(e.a);
  EXPECT_EQ(clips, (std::vector<long long>{kIntroClip, hourClip(7), minuteClip(30), addressClip(2),
                                           phraseClip(1)}));
}

TEST_F(SpeakTimeTest, TheWindowStaysResponsiveWhileSpeaking) {
  start({2024, 3, 15, 7, 30, 0});
  sim->trayAction(kTrayMenu);
  sim->chooseMenuItem("语音实时播报（热键F9）");
  sim->runFor(500);
  // Minimising 500 ms into the speech still takes effect, so speaking does not hold up the window.
  sim->minimise("MainWindow");
  EXPECT_FALSE(sim->windowVisible("MainWindow"));
}

}  // namespace
}  // namespace vesmo::test
