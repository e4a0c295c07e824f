// The least a Win32 program with one window holds: what the memory bench
// measures VesmoClock.exe against.
#include <windows.h>

namespace {

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Ending the message loop when the window is destroyed lets wWinMain return; every message, this
  // one included, still gets the default handling.
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  // A system colour index plus one is how a window class names a system colour as its background
  // brush.
  windowClass.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"VesmoBareWindow";
  RegisterClassW(&windowClass);
  const HWND window =
      CreateWindowExW(0, windowClass.lpszClassName, L"bare window", WS_OVERLAPPEDWINDOW, 100, 100,
                      420, 300, nullptr, nullptr, instance, nullptr);
  ShowWindow(window, show);
  MSG message;
  // GetMessageW returns 0 for WM_QUIT and -1 on error, and the > 0 test ends the loop on both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
