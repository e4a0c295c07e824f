#include <cwchar>
#include <map>
#include <utility>

#include "platform/win32/gbk_win.h"
#include "platform/win32/ui_win.h"

namespace vesmo::win {
namespace {

using MessageBoxTimeoutFunction = int(WINAPI*)(HWND, LPCWSTR, LPCWSTR, UINT, WORD, DWORD);

// Some systems accept the time-out and ignore it, so a late timer ends a notice
// that is still up shortly after its time.
constexpr UINT kLateCloseMs = 250;

// The notice being opened, caught as the box is created; nested notices each
// catch their own, since a box is created before its loop runs anything else.
thread_local HWND* boxBeingOpened = nullptr;
thread_local std::map<UINT_PTR, const HWND*> lateCloseTimers;

MessageBoxTimeoutFunction messageBoxTimeout() {
  static const auto function = reinterpret_cast<MessageBoxTimeoutFunction>(
      reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"user32.dll"), "MessageBoxTimeoutW")));
  return function;
}

LRESULT CALLBACK catchBox(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && boxBeingOpened && !*boxBeingOpened) {
    wchar_t name[16] = {};
    GetClassNameW(HWND(wParam), name, 16);
    if (wcscmp(name, L"#32770") == 0) *boxBeingOpened = HWND(wParam);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK closeLateBox(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const auto found = lateCloseTimers.find(timer);
  if (found != lateCloseTimers.end() && *found->second) EndDialog(*found->second, IDOK);
}

}  // namespace

void WinUi::showNotice(std::string_view text, std::string_view caption, unsigned style,
                       unsigned timeoutMs) {
  HWND box = nullptr;
  HWND* const outer = std::exchange(boxBeingOpened, &box);
  HHOOK hook = SetWindowsHookExW(WH_CBT, catchBox, nullptr, GetCurrentThreadId());
  const UINT_PTR timer = SetTimer(nullptr, 0, timeoutMs + kLateCloseMs, closeLateBox);
  lateCloseTimers[timer] = &box;
  const std::wstring wideText = toWide(text), wideCaption = toWide(caption);
  // No owner window: every window of the program stays usable meanwhile.
  if (const MessageBoxTimeoutFunction function = messageBoxTimeout()) {
    function(nullptr, wideText.c_str(), wideCaption.c_str(), style, 0, timeoutMs);
  } else {
    MessageBoxW(nullptr, wideText.c_str(), wideCaption.c_str(), style);
  }
  KillTimer(nullptr, timer);
  lateCloseTimers.erase(timer);
  if (hook) UnhookWindowsHookEx(hook);
  boxBeingOpened = outer;
}

int WinUi::messageBox(std::string_view text, std::string_view caption, unsigned style) {
  return MessageBoxW(nullptr, toWide(text).c_str(), toWide(caption).c_str(), style);
}

void WinUi::beep() { MessageBeep(MB_OK); }

}  // namespace vesmo::win
