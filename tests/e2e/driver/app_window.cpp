/*
 * Helpers the end-to-end driver uses to find and work the alarm app's windows from another
 * process. mainWindows picks out, by title, the top-level windows whose process runs from the
 * driver's own folder, so copies running from other folders are left alone, and the wait functions
 * poll that search through waitUntil. Controls are found by their layout names and the app's id
 * rule; the dialog helpers find a process's standard dialogs, press their buttons with posted
 * commands and read their static text.
 */
#include "app_window.h"

#include "resources/layouts.h"

namespace e2e {

// done is tested before the deadline on each pass, so a zero timeout still tests it once; between
// tests it sleeps 100 ms.
bool waitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    if (done()) return true;
    if (GetTickCount64() >= deadline) return false;
    Sleep(100);
  }
}

namespace {

std::wstring folderOf(const std::wstring& path) {
  // Keeps the trailing backslash; a path with none gives an empty string, as npos + 1 wraps to 0.
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

std::wstring driverFolder() {
  wchar_t path[MAX_PATH] = {};
  return folderOf(std::wstring(path, GetModuleFileNameW(nullptr, path, MAX_PATH)));
}

std::wstring imageFolderOf(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return {};
  wchar_t path[MAX_PATH] = {};
  DWORD length = MAX_PATH;
  const bool named = QueryFullProcessImageNameW(process, 0, path, &length);
  CloseHandle(process);
  return named ? folderOf(std::wstring(path, length)) : std::wstring();
}

HWND findMainWindow() {
  const std::vector<HWND> windows = mainWindows();
  return windows.empty() ? nullptr : windows.front();
}

}  // namespace

// Several apps may run at once, each in a folder of its own.
std::vector<HWND> mainWindows() {
  static const std::wstring ownFolder = driverFolder();
  std::vector<HWND> found;
  for (HWND window = nullptr;
       (window = FindWindowExW(nullptr, window, nullptr, kMainWindowTitle));) {
    // Folders are compared without regard to case.
    if (_wcsicmp(imageFolderOf(window).c_str(), ownFolder.c_str()) == 0) found.push_back(window);
  }
  return found;
}

HWND waitForMainWindow(DWORD timeoutMs) {
  HWND window = nullptr;
  // On timeout the last search found nothing, so null comes back.
  waitUntil([&] { return (window = findMainWindow()) != nullptr; }, timeoutMs);
  return window;
}

HWND controlNamed(HWND window, std::string_view name) {
  const auto controls = vesmo::mainWindowLayout().controls;
  for (size_t i = 0; i < controls.size(); ++i) {
    // Same rule as the app: kFirstControlId plus the index in the main layout, so 列表框1 at index 22
    // is 1022; an unknown name gives null.
    if (controls[i].name == name) return GetDlgItem(window, kFirstControlId + int(i));
  }
  return nullptr;
}

HWND waitForShownMainWindow(DWORD timeoutMs) {
  HWND window = nullptr;
  waitUntil(
      [&] {
        window = findMainWindow();
        return window && IsWindowVisible(window);
      },
      timeoutMs);
  // Checked again because waitUntil's result is not used: a window found but still hidden gives
  // null.
  return window && IsWindowVisible(window) ? window : nullptr;
}

std::wstring windowText(HWND window) {
  const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(length + 1, L'\0');
  const LRESULT copied = SendMessageW(window, WM_GETTEXT, text.size(), LPARAM(text.data()));
  text.resize(copied);
  return text;
}

std::wstring className(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

ScreenRect outerRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

ScreenRect rectInClient(HWND parent, HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::wstring describe(const ScreenRect& rect) {
  return std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L" " +
         std::to_wstring(rect.width) + L"x" + std::to_wstring(rect.height);
}

HWND findDialog(DWORD processId, const std::wstring& caption) {
  for (HWND dialog = nullptr;
       (dialog = FindWindowExW(nullptr, dialog, L"#32770", caption.c_str()));) {
    DWORD owner = 0;
    GetWindowThreadProcessId(dialog, &owner);
    if (owner == processId && IsWindowVisible(dialog)) return dialog;
  }
  return nullptr;
}

HWND okButtonOf(HWND box) {
  HWND button = GetDlgItem(box, IDOK);
  // Boxes without an OK button fall back to their cancel button; null if they have neither.
  return button ? button : GetDlgItem(box, IDCANCEL);
}

// Under Wine a box takes BM_CLICK from another process only while it is in
// front, and several apps share the screen; the button's command reaches it always.
void press(HWND box, int buttonId, HWND button) {
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), LPARAM(button));
  // Waits up to two seconds for the box to close or hide; the outcome is not checked.
  waitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 2000);
}

std::wstring dialogText(HWND dialog) {
  std::wstring text;
  for (HWND child = nullptr; (child = FindWindowExW(dialog, child, L"Static", nullptr));) {
    // The texts of all static children run together in z-order, with no separator.
    text += windowText(child);
  }
  return text;
}

}  // namespace e2e
