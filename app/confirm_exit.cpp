/*
 * Asks before the program ends, whether from the close box or the exit menu. On Yes it removes the
 * tray icon, saves the list and exits.
 */
#include "app/confirm_exit.h"

#include "alarms/alarm_file.h"

namespace vesmo {

void confirmExit(Program& program) {
  Ui& ui = program.platform.ui;
  if (!ui.checked(program.mainWindow, "选择框1")) {
    ui.showNotice(
        "  检测到你没有设置闹钟程序为开机启动！\r\n  电脑重启之后程序要运行才能提醒你哦！\r\n\r\n"
        "  建议你勾选左下角开机启动！！",
        "提示！（5秒后自动关闭本信息框...）", kIconWarning, 3000);
  }
  const int answer =
      ui.messageBox("  退出后就没人提醒您了哦，您确定？", "提示", kBoxYesNo | kIconWarning);
  if (answer != kAnswerYes) return;
  ui.removeTrayIcon(program.mainWindow);
  saveAlarmList(program);
  program.platform.host.exitProgram(0);
}

bool onMainWindowClosing(Program& program) {
  confirmExit(program);
  // Always refuses the close itself; ending the program is left to the exitProgram call inside
  // confirmExit.
  return false;
}

void onExitMenu(Program& program) { confirmExit(program); }

}  // namespace vesmo
