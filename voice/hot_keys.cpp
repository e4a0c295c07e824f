/*
 * Registers F8 and F9 as hot keys and routes each hot-key event to speaking the time or opening
 * the voice prompt dialog.
 */
#include "voice/hot_keys.h"

#include "voice/speak_time.h"
#include "voice/voice_prompt_dialog.h"

namespace vesmo {

void registerHotKeys(Program& program) {
  Ui& ui = program.platform.ui;
  program.globals.hotKeyF8 = ui.registerHotKey(program.mainWindow, "标签3", 0, kVirtualKeyF8);
  program.globals.hotKeyF9 = ui.registerHotKey(program.mainWindow, "标签3", 0, kVirtualKeyF9);
}

void onHotKey(Program& program, const Event& event) {
  // The event's id is matched against the ids stored at registration.
  if (event.a == program.globals.hotKeyF9) speakCurrentTime(program);
  if (event.a == program.globals.hotKeyF8) runVoicePromptDialog(program);
}

}  // namespace vesmo
