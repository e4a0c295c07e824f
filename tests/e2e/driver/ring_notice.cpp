/*
 * Finds a ring notice of the app by its caption and checks it: the text must match, it must have
 * an OK button, and it must stay up for 3 s before OK closes it. waitForRingNotice can run on its
 * own or be followed by answerRingNotice, as ringNotice does for any notice expected within a
 * given time.
 */
#include "ring_notice.h"

#include "app_window.h"
#include "commands.h"
#include "controls.h"

namespace e2e {

namespace {

constexpr wchar_t kRingText[] = L"  主人，时间到~~！！";
// Long enough for the ring to be heard, well short of the notice's own 10 s.
constexpr DWORD kHoldMs = 3000;

}  // namespace

// Returns null when no notice appears before timeoutMs runs out.
HWND waitForRingNotice(DWORD processId, DWORD timeoutMs) {
  HWND notice = nullptr;
  waitUntil([&] { return (notice = findDialog(processId, kRingCaption)) != nullptr; }, timeoutMs);
  return notice;
}

void answerRingNotice(Report& report, HWND notice) {
  const std::wstring text = dialogText(notice);
  report.check(text == kRingText,
               L"the notice reads \"" + std::wstring(kRingText) + L"\", found \"" + text + L"\"");
  HWND ok = okButtonOf(notice);
  if (!report.check(ok != nullptr, L"the notice has an OK button")) return;
  // The notice is left open for 3 s before OK, then checked for having stayed, which shows it does
  // not close itself early.
  Sleep(kHoldMs);
  if (!report.check(IsWindow(notice) && IsWindowVisible(notice),
                    L"the notice stays up " + std::to_wstring(kHoldMs / 1000) + L" s")) {
    return;
  }
  // Presses OK through press with the button's own control id.
  press(notice, GetDlgCtrlID(ok), ok);
  report.check(!IsWindow(notice) || !IsWindowVisible(notice), L"OK closes the notice");
}

void ringNotice(Report& report, DWORD timeoutMs) {
  // Needs only the main window's process, not a shown window, so a ring from the tray is found as
  // well.
  HWND window = waitForMainWindow(30000);
  if (!report.check(window != nullptr, L"main window found")) return;
  HWND notice = waitForRingNotice(processOf(window), timeoutMs);
  if (!report.check(notice != nullptr,
                    L"the ring notice shows within " + std::to_wstring(timeoutMs / 1000) + L" s")) {
    return;
  }
  answerRingNotice(report, notice);
}

}  // namespace e2e
