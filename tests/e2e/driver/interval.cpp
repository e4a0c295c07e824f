/*
 * Checks that typing "1" into 分 enables 选时, and that ticking it brings a ring notice no sooner
 * than 55 s and no later than 80 s after the tick. That notice is then answered through
 * answerRingNotice.
 */
#include "app_window.h"
#include "commands.h"
#include "controls.h"
#include "ring_notice.h"

namespace e2e {

namespace {

// 分 at "1": one minute, give or take the time a ring takes to show.
constexpr ULONGLONG kEarliestMs = 55000;
// Serves as the wait's time-out. Together with kEarliestMs it bounds an on-time ring to between 55
// s and 80 s after the tick.
constexpr DWORD kLatestMs = 80000;

}  // namespace

void intervalReminder(Report& report) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  HWND minutes = controlNamed(window, "分"), box = controlNamed(window, "选时");
  if (!report.check(minutes && box, L"分 and 选时 found")) return;
  report.check(!IsWindowEnabled(box), L"选时 starts disabled");
  typeText(minutes, L"1");
  // Stops here, since ticking a box that is still disabled would test nothing.
  if (!report.check(IsWindowEnabled(box), L"changing 分 to 1 enables 选时")) return;
  setChecked(box, true);
  postNotification(box, BN_CLICKED);
  // Timing starts once the click is posted, so the app's own handling of it falls inside the
  // measured minute.
  const ULONGLONG ticked = GetTickCount64();

  HWND notice = waitForRingNotice(processOf(window), kLatestMs);
  const ULONGLONG after = GetTickCount64() - ticked;
  if (!report.check(notice != nullptr, L"the reminder rings within " +
                                           std::to_wstring(kLatestMs / 1000) + L" s of 选时")) {
    return;
  }
  // For example, a ring seen at 62400 ms passes, because 62400 >= 55000, and the message shows 62
  // s because the division drops the fraction.
  report.check(after >= kEarliestMs,
               L"not before its minute: it rang after " + std::to_wstring(after / 1000) + L" s");
  answerRingNotice(report, notice);
}

}  // namespace e2e
