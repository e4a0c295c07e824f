#include "platform/win32/single_copy_win.h"

#include <cstdint>
#include <cwchar>
#include <utility>

#include "platform/win32/gbk_win.h"

namespace vesmo::win {
namespace {

constexpr UINT kShowRequest = WM_APP;
// The holder makes its listener right after its claim; a start in between waits.
constexpr ULONGLONG kListenerWaitMs = 10000;

// One name per folder, however its path is spelt: case and 8.3 names aside.
// A hash, since a kernel object's name may hold no "\".
std::wstring folderKey(std::string_view folder) {
  std::wstring path = toWide(folder);
  const DWORD needed = GetLongPathNameW(path.c_str(), nullptr, 0);
  if (needed != 0) {
    std::wstring longPath(needed, L'\0');
    const DWORD length = GetLongPathNameW(path.c_str(), longPath.data(), needed);
    if (length != 0 && length < needed) path.assign(longPath, 0, length);
  }
  CharUpperBuffW(path.data(), DWORD(path.size()));
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const wchar_t unit : path) {
    hash ^= std::uint16_t(unit);
    hash *= 1099511628211ull;
  }
  wchar_t hex[17];
  swprintf(hex, 17, L"%016llx", static_cast<unsigned long long>(hash));
  return L"VesmoClock-" + std::wstring(hex);
}

}  // namespace

bool WinSingleCopy::holdFolder(std::string_view folder, std::function<void()> onAskedToShow) {
  const std::wstring key = folderKey(folder);
  mutex_ = CreateMutexW(nullptr, FALSE, key.c_str());
  const DWORD error = GetLastError();
  // Access is denied when another user's copy made it.
  if (!mutex_ && error == ERROR_ACCESS_DENIED) return false;
  if (mutex_ && error == ERROR_ALREADY_EXISTS) {
    CloseHandle(std::exchange(mutex_, nullptr));
    return false;
  }
  onAskedToShow_ = std::move(onAskedToShow);
  WNDCLASSEXW windowClass{sizeof windowClass};
  windowClass.lpfnWndProc = listenerProc;
  windowClass.hInstance = instance_;
  windowClass.lpszClassName = key.c_str();
  RegisterClassExW(&windowClass);
  listener_ = CreateWindowExW(0, key.c_str(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance_,
                              nullptr);
  if (listener_) SetWindowLongPtrW(listener_, GWLP_USERDATA, LONG_PTR(this));
  return true;
}

void WinSingleCopy::askHolderToShow(std::string_view folder) {
  const std::wstring key = folderKey(folder);
  const ULONGLONG deadline = GetTickCount64() + kListenerWaitMs;
  HWND listener = nullptr;
  while (!(listener = FindWindowExW(HWND_MESSAGE, nullptr, key.c_str(), nullptr)) &&
         GetTickCount64() < deadline) {
    Sleep(50);
  }
  if (!listener) return;
  // The user started this copy: the holder may come to the front in its place.
  DWORD holder = 0;
  GetWindowThreadProcessId(listener, &holder);
  AllowSetForegroundWindow(holder);
  PostMessageW(listener, kShowRequest, 0, 0);
}

LRESULT CALLBACK WinSingleCopy::listenerProc(HWND handle, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (message == kShowRequest) {
    auto* self = reinterpret_cast<WinSingleCopy*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (self && self->onAskedToShow_) self->onAskedToShow_();
    return 0;
  }
  return DefWindowProcW(handle, message, wParam, lParam);
}

}  // namespace vesmo::win
