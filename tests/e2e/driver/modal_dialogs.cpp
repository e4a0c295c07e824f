/*
 * Opens the app's dialogs (自定义日期 through 重复方式, 自定义语音提示 through F8) and checks that each is modal.
 * The opened dialog must be owned by the window behind it, that window must be disabled and must
 * stay beneath the dialog when raised, and it must be enabled again once the dialog closes.
 * checkModal runs while a dialog is open and checkEnded after it is told to close. The voice test
 * also checks that F8 reuses an open dialog and that the tray keeps working meanwhile.
 */
#include "app_window.h"
#include "commands.h"
#include "controls.h"
#include "resources/layouts.h"

namespace e2e {

namespace {

// The item of 重复方式 whose selection opens 自定义日期.
constexpr int kCustomRepeat = 3;
constexpr wchar_t kVoiceTitle[] = L"自定义语音提示";
// Posting this message with WM_LBUTTONUP as lParam acts as a left click on the tray icon, which
// brings the main window back.
constexpr UINT kTrayCallbackMessage = WM_APP + 1;
constexpr LPARAM kTrayShowAction = WM_LBUTTONUP;

// Walks the z-order of top-level windows from the top. Whichever of the two windows comes first is
// the higher one, and the result is false if neither is found.
bool above(HWND upper, HWND lower) {
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (window == upper) return true;
    if (window == lower) return false;
  }
  return false;
}

// FindWindowExW with a null parent steps through top-level windows of class VesmoWindow with this
// title, each call starting after the previous hit. Only those of the given process are counted.
int openWindowsTitled(DWORD processId, const wchar_t* title) {
  int count = 0;
  for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, L"VesmoWindow", title));) {
    count += processOf(window) == processId && IsWindow(window) ? 1 : 0;
  }
  return count;
}

// The dialog belongs to the window behind it, which takes no input meanwhile
// and, raised to the top, stays behind it.
void checkModal(Report& report, HWND behind, HWND dialog) {
  report.check(GetWindow(dialog, GW_OWNER) == behind, L"the dialog is owned by the window behind");
  report.check(!IsWindowEnabled(behind) && IsWindowEnabled(dialog),
               L"the window behind is disabled while the dialog is open");
  // Returns once the app has moved it. Wine, unlike Windows, lets an owner
  // that it activates cover its dialogs, so the raise alone is checked.
  SetWindowPos(behind, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  report.check(above(dialog, behind), L"the window behind, raised to the top, stays behind");
}

void checkEnded(Report& report, HWND behind, HWND dialog) {
  // Allows 10 s for the dialog to go, then a further 5 s for its owner to be enabled.
  report.check(waitUntil([&] { return !IsWindow(dialog); }, 10000), L"the dialog has closed");
  report.check(waitUntil([&] { return IsWindowEnabled(behind); }, 5000),
               L"the window behind is enabled again after it");
}

// A window of the driver's own takes the front from the app.
HWND takeFront() {
  // A topmost popup of the driver's own, so it can take the foreground away from the app. The
  // caller destroys it.
  HWND window = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"driver", WS_POPUP | WS_VISIBLE, 0, 0,
                                40, 40, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetForegroundWindow(window);
  // Foreground changes can be refused, so the result is ignored and the following check catches
  // the outcome.
  waitUntil([&] { return GetForegroundWindow() == window; }, 5000);
  return window;
}

}  // namespace

void customDaysModal(Report& report) {
  HWND main = waitForShownMainWindow(30000);
  if (!report.check(main != nullptr, L"main window shown")) return;
  selectItem(controlNamed(main, "重复方式"), kCustomRepeat);
  HWND dialog = waitForAppWindow(processOf(main), L"自定义日期", 10000);
  if (!report.check(dialog != nullptr, L"picking 自定义 opens 自定义日期")) return;
  checkModal(report, main, dialog);
  const vesmo::WindowLayout& layout = vesmo::customDaysDialogLayout();
  // Ticks z1, then clicks 按钮1, which checkEnded expects to close the dialog.
  setChecked(controlIn(dialog, layout, L"z1"), true);
  postNotification(controlIn(dialog, layout, L"按钮1"), BN_CLICKED);
  checkEnded(report, main, dialog);
}

void voiceDialogModal(Report& report) {
  HWND main = waitForShownMainWindow(30000);
  if (!report.check(main != nullptr, L"main window shown")) return;
  const DWORD processId = processOf(main);
  pressKey(VK_F8);
  HWND dialog = waitForAppWindow(processId, kVoiceTitle, 10000);
  if (!report.check(dialog != nullptr, L"F8 opens 自定义语音提示")) return;
  checkModal(report, main, dialog);

  // With the driver's window in front, a second F8 must bring the existing dialog forward instead
  // of opening another.
  HWND front = takeFront();
  pressKey(VK_F8);
  report.check(waitUntil([&] { return GetForegroundWindow() == dialog; }, 10000),
               L"F8 again brings the open dialog to the front");
  report.check(openWindowsTitled(processId, kVoiceTitle) == 1, L"and opens no second one");
  DestroyWindow(front);

  // The tray menu is served meanwhile: 显示主界面 makes it offer 最小化到托盘.
  // Windows hides the dialog with its minimised owner, Wine does not; either
  // way F8 shows it.
  const vesmo::WindowLayout& layout = vesmo::mainWindowLayout();
  postMenuItem(main, menuItemId(layout, L"显示主界面"));
  postMenuItem(main, menuItemId(layout, L"最小化到托盘"));
  if (!report.check(waitUntil([&] { return !IsWindowVisible(main); }, 5000),
                    L"最小化到托盘 hides the main window while the dialog is open")) {
    return;
  }
  pressKey(VK_F8);
  report.check(
      waitUntil([&] { return IsWindowVisible(dialog) && GetForegroundWindow() == dialog; }, 10000),
      L"F8 brings the dialog back over the hidden main window");
  report.check(openWindowsTitled(processId, kVoiceTitle) == 1, L"and opens no second one");
  // Brings the main window back from the tray before the dialog is closed.
  PostMessageW(main, kTrayCallbackMessage, 0, kTrayShowAction);
  report.check(waitUntil([&] { return IsWindowVisible(main) && !IsIconic(main); }, 5000),
               L"the tray icon brings the main window back");
  PostMessageW(dialog, WM_CLOSE, 0, 0);
  checkEnded(report, main, dialog);

  // Minimises with no dialog open; the check confirms that this hides the main window into the
  // tray.
  PostMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  if (!report.check(waitUntil([&] { return !IsWindowVisible(main); }, 5000),
                    L"minimising hides the main window")) {
    return;
  }
  // Opens the dialog while the main window is hidden. The main window must stay disabled and stay
  // hidden after the dialog closes.
  pressKey(VK_F8);
  dialog = waitForAppWindow(processId, kVoiceTitle, 10000);
  if (report.check(dialog != nullptr, L"F8 opens 自定义语音提示 over the hidden main window")) {
    report.check(!IsWindowEnabled(main), L"the hidden main window is disabled meanwhile");
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    checkEnded(report, main, dialog);
    report.check(!IsWindowVisible(main), L"the main window stays in the tray");
  }
  // Restores the main window, so later commands find it shown.
  PostMessageW(main, kTrayCallbackMessage, 0, kTrayShowAction);
  report.check(waitUntil([&] { return IsWindowVisible(main) && !IsIconic(main); }, 5000),
               L"the tray icon brings the main window back");
}

// Opens 自定义语音提示 over 自定义日期 and checks that it is owned by 自定义日期. The main window stays disabled
// until both are closed, in reverse order of opening.
void nestedDialogs(Report& report) {
  HWND main = waitForShownMainWindow(30000);
  if (!report.check(main != nullptr, L"main window shown")) return;
  const DWORD processId = processOf(main);
  selectItem(controlNamed(main, "重复方式"), kCustomRepeat);
  HWND days = waitForAppWindow(processId, L"自定义日期", 10000);
  if (!report.check(days != nullptr, L"picking 自定义 opens 自定义日期")) return;
  pressKey(VK_F8);
  HWND voice = waitForAppWindow(processId, kVoiceTitle, 10000);
  if (!report.check(voice != nullptr, L"F8 opens 自定义语音提示 over it")) return;
  checkModal(report, days, voice);
  report.check(!IsWindowEnabled(main), L"the main window stays disabled");
  PostMessageW(voice, WM_CLOSE, 0, 0);
  checkEnded(report, days, voice);
  report.check(!IsWindowEnabled(main), L"the main window stays disabled while 自定义日期 is open");
  PostMessageW(days, WM_CLOSE, 0, 0);
  checkEnded(report, main, days);
}

}  // namespace e2e
