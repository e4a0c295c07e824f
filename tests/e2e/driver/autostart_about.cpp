/*
 * Drives two main-window features. One is the start-at-boot check box, set to a state and then
 * reported to the app as a click. The other is the About menu item, whose message box must have a
 * text and one visible button, OK, that closes it. Both wait first for the shown main window.
 */
#include "app_window.h"
#include "commands.h"
#include "controls.h"
#include "resources/layouts.h"

namespace e2e {

void setAutostart(Report& report, bool on) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  HWND box = controlNamed(window, "选择框1");
  if (!report.check(box != nullptr, L"check box 开机自启 found")) return;
  // The state is set before the click is sent, so the handler that the click runs reads the new
  // state.
  setChecked(box, on);
  // Sent: the registry holds the outcome once this returns.
  sendNotification(box, BN_CLICKED);
  report.check(isChecked(box) == on, on ? L"开机自启 ticked" : L"开机自启 unticked");
}

void about(Report& report) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  postMenuItem(window, menuItemId(vesmo::mainWindowLayout(), L"关于"));
  HWND box = nullptr;
  // The menu command was posted, so the box shows up later; this polls for up to 10 s.
  waitUntil([&] { return (box = findDialog(processOf(window), L"哈你的罗～～")) != nullptr; },
            10000);
  if (!report.check(box != nullptr, L"关于 shows the box 哈你的罗～～")) return;
  report.check(!dialogText(box).empty(), L"the box has a text: " + dialogText(box));
  int buttons = 0;
  // Only visible buttons count, so a hidden Button child does not fail the one-button check.
  for (HWND child = nullptr; (child = FindWindowExW(box, child, L"Button", nullptr));) {
    buttons += IsWindowVisible(child) ? 1 : 0;
  }
  HWND ok = okButtonOf(box);
  if (!report.check(buttons == 1 && ok != nullptr,
                    L"its only button is OK, found " + std::to_wstring(buttons) + L" buttons")) {
    return;
  }
  press(box, GetDlgCtrlID(ok), ok);
  // Passes whether the box was destroyed or only hidden.
  report.check(!IsWindow(box) || !IsWindowVisible(box), L"OK closes it");
}

}  // namespace e2e
