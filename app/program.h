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
  // TimeList.ini was there at start-up but could not be read.
  bool alarmFileUnread = false;
  // The minute the chime last rang in: it rings once in a minute.
  DateTime lastChime;
  // Whether a chime or an interval reminder is ringing: a tick of its own timer
  // meanwhile is dropped, so a short period cannot nest rings without end.
  bool chimeRinging = false;
  bool intervalRinging = false;
  // "网络对时" waits for the time server; choosing it again meanwhile does nothing.
  bool timeSyncWaiting = false;
};

}  // namespace vesmo
