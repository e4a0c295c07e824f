/*
 * Gives display DPIs and scales layout pixels to them. The per-monitor user32 functions are looked
 * up by name at run time, and the screen device context serves where they are absent.
 */
#include "platform/win32/dpi_win.h"

namespace vesmo::win {
namespace {

// Present from Windows 10 1607 on; older systems have one DPI for all monitors.
template <typename Function>
Function user32Function(const char* name) {
  // This yields null when user32 lacks the function, which the callers test before calling.
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

using GetDpiForSystemFunction = UINT(WINAPI*)();
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

}  // namespace

int systemDpi() {
  // Being static, the lookup happens only once per process.
  static const auto getDpiForSystem = user32Function<GetDpiForSystemFunction>("GetDpiForSystem");
  if (getDpiForSystem) return int(getDpiForSystem());
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

int windowDpi(HWND window) {
  static const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  // A result of 0, as for a bad window, falls back to the system DPI.
  const int dpi = getDpiForWindow ? int(getDpiForWindow(window)) : 0;
  return dpi > 0 ? dpi : systemDpi();
}

// MulDiv rounds to the nearest value: 10 at 144 dpi gives 15, and 7 at 120 dpi gives 8.75, rounded
// to 9.
int scaled(int layoutPixels, int dpi) { return MulDiv(layoutPixels, dpi, kLayoutDpi); }

Rect scaled(const Rect& r, int dpi) {
  return {scaled(r.left, dpi), scaled(r.top, dpi), scaled(r.width, dpi), scaled(r.height, dpi)};
}

}  // namespace vesmo::win
