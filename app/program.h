#pragma once

#include "alarms/checker_state.h"
#include "platform/platform.h"

namespace vesmo {

// The program-wide state, all on the GUI thread.
struct Globals {
  Text firingPath;
  Text firingAction;
  Text newRepeat;
  Text newAction;
  int voiceAddress = 0;
  int voicePhrase = 0;
  int hotKeyF8 = 0;
  int hotKeyF9 = 0;
};

struct Program {
  explicit Program(Platform& on) : platform(on) {}

  Platform& platform;
  Globals globals;
  WindowId mainWindow = 0;
  WindowId voicePromptDialog = 0;  // while it is open
  CheckerState checker;
  // The minute the chime last rang in: it rings once in a minute.
  DateTime lastChime;
};

}  // namespace vesmo
