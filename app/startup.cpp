/*
 * Finishes start-up once the main window exists, and empties the text globals when the program
 * ends.
 */
#include "app/startup.h"

#include "alarms/alarm_file.h"
#include "voice/hot_keys.h"

namespace vesmo {

// Runs for the Created event and stores the window id first, because the tray icon, the hot keys
// and the alarm list all address program.mainWindow.
void onMainWindowCreated(Program& program, const Event& event) {
  program.mainWindow = event.window;
  program.globals.voiceAddress = 2;
  program.globals.voicePhrase = 1;
  program.platform.ui.putUpTrayIcon(program.mainWindow, "闹钟");
  registerHotKeys(program);
  loadAlarmList(program);
}

void releaseGlobals(Program& program) {
  Globals& g = program.globals;
  // Swapping with a fresh empty Text gives up each string's storage, not only its contents.
  for (Text* text : {&g.firingPath, &g.firingAction, &g.newRepeat, &g.newAction}) {
    Text().swap(*text);
  }
}

}  // namespace vesmo
