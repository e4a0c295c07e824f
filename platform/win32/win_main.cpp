/*
 * Entry point of the Windows build: sets up the common controls and COM for this thread, makes one
 * object for each platform service, gathers them into a Platform and hands control to
 * programEntry. The services live on wWinMain's stack, so they last until programEntry returns.
 */
#include <windows.h>
// commctrl.h needs the types of windows.h.
#include <commctrl.h>
#include <objbase.h>

#include "app/program_entry.h"
#include "platform/win32/clock_win.h"
#include "platform/win32/files_win.h"
#include "platform/win32/host_win.h"
#include "platform/win32/http_win.h"
#include "platform/win32/processes_win.h"
#include "platform/win32/registry_win.h"
#include "platform/win32/single_copy_win.h"
#include "platform/win32/sound_win.h"
#include "platform/win32/ui_win.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // The standard classes, plus the up-down class that spin edit boxes need.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&controls);
  // The shell's "open" and the file dialog may use COM handlers.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);

  using namespace vesmo::win;
  WinUi ui(instance);
  WinSound sound(instance);
  WinClock clock;
  WinFiles files;
  WinRegistry registry;
  WinProcesses processes;
  WinHttp http;
  WinHost host;
  WinSingleCopy singleCopy(instance);
  vesmo::Platform platform{ui, sound, clock, files, registry, processes, http, host, singleCopy};
  vesmo::programEntry(platform);
  return 0;
}
