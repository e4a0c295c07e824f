#include "app_window.h"
#include "commands.h"
#include "controls.h"
#include "resources/layouts.h"

namespace e2e {

void timeListCommand(Report& report, const std::wstring& command, int index) {
  HWND window = waitForShownMainWindow(60000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  HWND list = controlNamed(window, "列表框1");
  const int menuItem = menuItemId(vesmo::mainWindowLayout(), command);
  if (!report.check(list != nullptr && menuItem != 0, L"list and command " + command + L" found")) {
    return;
  }
  SendMessageW(list, LB_SETCURSEL, index, 0);
  // Sent, not posted: the call returns once the handler has changed the list
  // and saved it.
  const ULONGLONG started = GetTickCount64();
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(menuItem, 0), 0);
  report.note(L"ms " + std::to_wstring(GetTickCount64() - started));
}

}  // namespace e2e
