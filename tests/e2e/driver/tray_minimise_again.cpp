#include "app_window.h"
#include "commands.h"
#include "controls.h"
#include "resources/layouts.h"

namespace e2e {

// After 显示主界面 and the title bar's minimise the tray menu offers both
// items; 最小化到托盘 then finds the window minimised and hidden already.
void minimiseToTrayAgain(Report& report) {
  HWND main = waitForShownMainWindow(30000);
  if (!report.check(main != nullptr, L"main window shown")) return;
  const vesmo::WindowLayout& layout = vesmo::mainWindowLayout();
  postMenuItem(main, menuItemId(layout, L"显示主界面"));
  PostMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  if (!report.check(waitUntil([&] { return !IsWindowVisible(main); }, 5000) && IsIconic(main),
                    L"显示主界面, then minimising, hides the main window")) {
    return;
  }
  postMenuItem(main, menuItemId(layout, L"最小化到托盘"));
  // Handled in turn: once 关于's box is up, 最小化到托盘 has been done.
  postMenuItem(main, menuItemId(layout, L"关于"));
  HWND box = nullptr;
  waitUntil([&] { return (box = findDialog(processOf(main), L"哈你的罗～～")) != nullptr; }, 10000);
  if (!report.check(box != nullptr, L"关于 shows its box after 最小化到托盘")) return;
  report.check(!IsWindowVisible(main) && IsIconic(main),
               L"最小化到托盘 leaves the window minimised and hidden");
  HWND ok = okButtonOf(box);
  press(box, GetDlgCtrlID(ok), ok);
}

}  // namespace e2e
