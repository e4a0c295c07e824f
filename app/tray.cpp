/*
 * Moves the main window between the screen and the tray. Minimising hides the window behind the
 * tray icon, and a tray click or the show menu item restores it. The "显示主界面" and "最小化到托盘" menu
 * items are switched to match, and restoreMainWindow is the step that both ways back share.
 */
#include "app/tray.h"

namespace vesmo {
namespace {

void restoreMainWindow(Program& program) {
  Ui& ui = program.platform.ui;
  ui.setWindowVisible(program.mainWindow, true);
  ui.setDisplayState(program.mainWindow, DisplayState::Normal);
}

}  // namespace

void onMainWindowMoved(Program& program) {
  Ui& ui = program.platform.ui;
  // Moved also arrives for ordinary moves and restores, and those change nothing; the window is
  // hidden only once it is in the minimised state.
  if (ui.displayState(program.mainWindow) != DisplayState::Minimised) return;
  ui.putUpTrayIcon(program.mainWindow, "闹钟");
  ui.setMenuItemVisible(program.mainWindow, "显示主界面", true);
  ui.setWindowVisible(program.mainWindow, false);
}

void onMinimizeToTrayMenu(Program& program) {
  Ui& ui = program.platform.ui;
  // This only minimises the window. The hiding is done in onMainWindowMoved when the window
  // reports itself minimised.
  ui.setDisplayState(program.mainWindow, DisplayState::Minimised);
  ui.setMenuItemVisible(program.mainWindow, "显示主界面", true);
  ui.setMenuItemVisible(program.mainWindow, "最小化到托盘", false);
}

void onShowMainWindowMenu(Program& program) {
  Ui& ui = program.platform.ui;
  ui.putUpTrayIcon(program.mainWindow, "闹钟");
  restoreMainWindow(program);
  ui.setMenuItemVisible(program.mainWindow, "显示主界面", false);
  ui.setMenuItemVisible(program.mainWindow, "最小化到托盘", true);
}

void onTrayEvent(Program& program, const Event& event) {
  // A left-button release restores the window and leaves the menu items as they are; a
  // right-button release pops up "菜单2". Other tray codes are ignored.
  if (event.a == kTrayShow) restoreMainWindow(program);
  if (event.a == kTrayMenu) program.platform.ui.popUpMenu(program.mainWindow, "菜单2");
}

}  // namespace vesmo
