#include "voice/hot_keys.h"

namespace vesmo {

void registerHotKeys(Program& program) {
  Ui& ui = program.platform.ui;
  program.globals.hotKeyF8 = ui.registerHotKey(program.mainWindow, "标签3", 0, kVirtualKeyF8);
  program.globals.hotKeyF9 = ui.registerHotKey(program.mainWindow, "标签3", 0, kVirtualKeyF9);
}

}  // namespace vesmo
