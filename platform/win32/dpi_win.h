#pragma once

#include <windows.h>

#include "platform/layout.h"

namespace vesmo::win {

// Layouts are in pixels of a 96-dpi display.
inline constexpr int kLayoutDpi = 96;

// The DPI that the system gives windows that know of no monitor of their own.
int systemDpi();
// The DPI of the monitor that `window` is on, where the system tells each
// monitor's apart; else the system's.
int windowDpi(HWND window);

int scaled(int layoutPixels, int dpi);
Rect scaled(const Rect& layoutRect, int dpi);

}  // namespace vesmo::win
