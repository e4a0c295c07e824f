/*
 * Ticks a main-window check box, given by its layout name, by sending it a click. It then checks
 * that the box ends up checked.
 */
#include "app_window.h"
#include "commands.h"
#include "platform/win32/gbk_win.h"
#include "resources/layouts.h"
#include "text.h"

namespace e2e {

void tick(Report& report, const std::wstring& checkBox) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  HWND box = nullptr;
  for (const vesmo::ControlSpec& spec : vesmo::mainWindowLayout().controls) {
    // The last layout entry with a matching name wins. If no entry matches, box stays null and the
    // check below fails.
    if (vesmo::win::toWide(spec.name) == checkBox) box = controlNamed(window, spec.name);
  }
  if (!report.check(box != nullptr, L"check box " + checkBox + L" found")) return;
  SendMessageW(box, BM_CLICK, 0, 0);
  report.check(SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED, L"a click ticks " + checkBox);
}

}  // namespace e2e
