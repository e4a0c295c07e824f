#include "voice/speak_time.h"

#include "voice/voice_clips.h"

namespace vesmo {
namespace {

void playIfIn(Sound& sound, int value, int first, int last, int (*clip)(int)) {
  if (value >= first && value <= last) sound.playClip(clip(value), false);
}

}  // namespace

void speakCurrentTime(Program& program) {
  Sound& sound = program.platform.sound;
  Ui& ui = program.platform.ui;
  // One reading: hour and minute read apart can straddle the turn of an hour.
  const DateTime now = program.platform.clock.now();
  sound.playClip(kIntroClip, false);
  ui.wait(1000);
  playIfIn(sound, now.hour, 0, 23, hourClip);
  ui.wait(700);
  playIfIn(sound, now.minute, 1, 59, minuteClip);
  ui.wait(600);
  // The choices are read at their turn: the dialog may change them meanwhile.
  playIfIn(sound, program.globals.voiceAddress, 1, 7, addressClip);
  ui.wait(1400);
  playIfIn(sound, program.globals.voicePhrase, 1, 7, phraseClip);
}

}  // namespace vesmo
