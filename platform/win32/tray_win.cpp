#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include <cwchar>
#include <iterator>

#include "platform/win32/gbk_win.h"
#include "platform/win32/ui_win.h"

namespace vesmo::win {

bool WinUi::sendTrayIcon(const WindowState& window, DWORD operation) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window.handle;
  data.uID = kTrayIconId;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayMessage;
  data.hIcon = smallIcon_ ? smallIcon_.get() : LoadIconW(nullptr, IDI_APPLICATION);
  wcsncpy(data.szTip, window.trayTip.c_str(), std::size(data.szTip) - 1);
  return Shell_NotifyIconW(operation, &data);
}

void WinUi::putUpTrayIcon(WindowId window, std::string_view tip) {
  WindowState* state = find(window);
  if (!state) return;
  state->trayTip = toDisplayText(tip);
  // The shell may have lost the icon (a restart of the taskbar); then it comes anew.
  if (state->trayWanted && sendTrayIcon(*state, NIM_MODIFY)) return;
  state->trayWanted = true;
  sendTrayIcon(*state, NIM_ADD);
}

void WinUi::removeTrayIcon(WindowId window) {
  WindowState* state = find(window);
  if (!state || !state->trayWanted) return;
  state->trayWanted = false;
  sendTrayIcon(*state, NIM_DELETE);
}

}  // namespace vesmo::win
