/*
 * Prints the screen rect of a named main-window control as "rect left top width height", after
 * raising the main window above other windows. The name is converted to GBK for the layout lookup.
 */
#include "app_window.h"
#include "commands.h"
#include "platform/win32/gbk_win.h"

namespace e2e {

void printControlRect(Report& report, const std::wstring& name) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  HWND control = controlNamed(window, vesmo::win::toGbk(name));
  if (!report.check(control != nullptr, name + L" found")) return;
  // Other apps of the run open their windows at the same place.
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // The window is repainted at once, so it is drawn on top before the rect is read.
  UpdateWindow(window);
  RECT r{};
  GetWindowRect(control, &r);
  // Width and height are derived from the right and bottom edges: a rect from 10 to 85 prints a
  // width of 75.
  report.note(L"rect " + std::to_wstring(r.left) + L" " + std::to_wstring(r.top) + L" " +
              std::to_wstring(r.right - r.left) + L" " + std::to_wstring(r.bottom - r.top));
}

}  // namespace e2e
