#include "app_window.h"
#include "commands.h"

namespace e2e {

namespace {

// The app's tray icon reports mouse actions with this message; releasing the
// left button on the icon is its show action.
constexpr UINT kTrayCallbackMessage = WM_APP + 1;
constexpr LPARAM kTrayShowAction = WM_LBUTTONUP;

bool shown(HWND window) { return IsWindowVisible(window) && !IsIconic(window); }

}  // namespace

void printWindowRect(Report& report) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  // Other apps of the run open their windows at the same place.
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  const ScreenRect r = outerRect(window);
  report.note(L"rect " + std::to_wstring(r.left) + L" " + std::to_wstring(r.top) + L" " +
              std::to_wstring(r.width) + L" " + std::to_wstring(r.height));
}

void minimise(Report& report) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  report.check(waitUntil([&] { return !IsWindowVisible(window); }, 5000),
               L"minimising hides the main window");
  report.check(IsWindow(window) && IsIconic(window), L"the hidden main window is minimised");
}

void trayShow(Report& report) {
  HWND window = waitForMainWindow(30000);
  if (!report.check(window != nullptr, L"main window found")) return;
  PostMessageW(window, kTrayCallbackMessage, 0, kTrayShowAction);
  report.check(waitUntil([&] { return shown(window); }, 5000),
               L"the tray icon's show action brings the main window back");
}

}  // namespace e2e
