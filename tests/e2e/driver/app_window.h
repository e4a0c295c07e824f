#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

inline constexpr wchar_t kMainWindowTitle[] = L"Vesmo闹钟";
// Each control's id is this plus its index in the layout's controls.
inline constexpr int kFirstControlId = 1000;
// A menu item's id is this plus the stride times its menu's index plus its own.
inline constexpr int kFirstMenuItemId = 2000;
inline constexpr int kMenuIdStride = 100;

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// Polls every 100 ms until `done` holds or `timeoutMs` have passed.
bool waitUntil(const std::function<bool()>& done, DWORD timeoutMs);

// The main windows of the apps in the driver's own folder, hidden or not.
std::vector<HWND> mainWindows();
// The main window of the app in the driver's own folder, hidden or not; null
// after `timeoutMs` without one.
HWND waitForMainWindow(DWORD timeoutMs);
// The same once the app has shown it, which it does when start-up is done.
HWND waitForShownMainWindow(DWORD timeoutMs);

// The main window's control that its layout names so (GBK); null when absent.
HWND controlNamed(HWND window, std::string_view name);

// WM_GETTEXT, which reaches controls of another process as GetWindowText does not.
std::wstring windowText(HWND window);
std::wstring className(HWND window);
ScreenRect outerRect(HWND window);
// `child`'s outer rect in the client coordinates of `parent`.
ScreenRect rectInClient(HWND parent, HWND child);
std::wstring describe(const ScreenRect& rect);

// A top-level dialog (#32770) of the process `processId` with this caption.
HWND findDialog(DWORD processId, const std::wstring& caption);
// A box with only OK may number its button IDOK or IDCANCEL.
HWND okButtonOf(HWND box);
// Presses `button` of `box` and waits until the box has gone.
void press(HWND box, int buttonId, HWND button);
// The text of a message box: its static controls' texts, the icon's empty one left out.
std::wstring dialogText(HWND dialog);

}  // namespace e2e
