/*
 * Selects one item of the alarm list and applies a command to it, given either as a main-window
 * menu item or as "double-click". It then waits up to 5 s for the list to hold the lines of the
 * expected alarm file and reports what the list holds.
 */
#include "alarm_list.h"
#include "app_window.h"
#include "commands.h"
#include "controls.h"
#include "resources/layouts.h"
#include "text.h"

namespace e2e {

void listCommand(Report& report, const std::wstring& command, int index,
                 const std::wstring& expectedFile) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  HWND list = controlNamed(window, "列表框1");
  if (!report.check(list != nullptr, L"alarm list found")) return;
  // An id of 0 counts as unknown, unless the command is "double-click", which then goes out as an
  // LBN_DBLCLK notification.
  const int menuItem = menuItemId(vesmo::mainWindowLayout(), command);
  if (!report.check(command == L"double-click" || menuItem != 0,
                    L"list command " + command + L" known")) {
    return;
  }

  SendMessageW(list, LB_SETCURSEL, index, 0);
  report.check(SendMessageW(list, LB_GETCURSEL, 0, 0) == index,
               L"item " + std::to_wstring(index) + L" selected");
  if (menuItem != 0) {
    postMenuItem(window, menuItem);
  } else {
    postNotification(list, LBN_DBLCLK);
  }
  // The handler changes the list and saves it before it answers any message.
  const std::vector<std::string> lines = readAlarmFileLines(expectedFile);
  // The wait's result is ignored: reportList gives the verdict whether or not the list matched in
  // time.
  waitUntil([&] { return listHolds(list, lines); }, 5000);
  reportList(report, list, lines);
}

}  // namespace e2e
