#include "app_window.h"

#include "resources/layouts.h"

namespace e2e {

bool waitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    if (done()) return true;
    if (GetTickCount64() >= deadline) return false;
    Sleep(100);
  }
}

HWND waitForMainWindow(DWORD timeoutMs) {
  HWND window = nullptr;
  waitUntil([&] { return (window = FindWindowW(nullptr, kMainWindowTitle)) != nullptr; },
            timeoutMs);
  return window;
}

HWND controlNamed(HWND window, std::string_view name) {
  const auto controls = vesmo::mainWindowLayout().controls;
  for (size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].name == name) return GetDlgItem(window, kFirstControlId + int(i));
  }
  return nullptr;
}

HWND waitForShownMainWindow(DWORD timeoutMs) {
  HWND window = nullptr;
  waitUntil(
      [&] {
        window = FindWindowW(nullptr, kMainWindowTitle);
        return window && IsWindowVisible(window);
      },
      timeoutMs);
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

std::wstring dialogText(HWND dialog) {
  std::wstring text;
  for (HWND child = nullptr; (child = FindWindowExW(dialog, child, L"Static", nullptr));) {
    text += windowText(child);
  }
  return text;
}

}  // namespace e2e
