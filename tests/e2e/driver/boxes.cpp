/*
 * Answers one expected message box: it finds the box by caption within the timeout, compares its
 * text, presses OK and confirms that the box went away.
 */
#include "boxes.h"

#include "app_window.h"

namespace e2e {

bool answerBox(Report& report, DWORD processId, const std::wstring& caption,
               const std::wstring& text, DWORD timeoutMs) {
  HWND box = nullptr;
  waitUntil([&] { return (box = findDialog(processId, caption)) != nullptr; }, timeoutMs);
  if (!report.check(box != nullptr, L"the box \"" + caption + L"\" shows")) return false;
  const std::wstring found = dialogText(box);
  const bool reads =
      report.check(found == text, L"it reads \"" + text + L"\", found \"" + found + L"\"");
  HWND ok = okButtonOf(box);
  if (!report.check(ok != nullptr, L"it has an OK button")) return false;
  press(box, GetDlgCtrlID(ok), ok);
  // A wrong text still gets the box closed so that later steps are not blocked, but the result is
  // then false.
  return report.check(!IsWindow(box) || !IsWindowVisible(box), L"OK closes it") && reads;
}

}  // namespace e2e
