/*
 * Sets an interval of 0.05 minutes (3 s) and watches for rings over one minute. The first notice
 * is answered with OK, and each later one is left to close by its time-out. At every poll, Watch
 * records the most ring notices that were up at the same moment. The test passes with at least 3
 * rings, never more than one notice up at once, and the app still running; it ends by unticking
 * 选时.
 */
#include <algorithm>
#include <functional>

#include "app_window.h"
#include "commands.h"
#include "controls.h"
#include "ring_notice.h"

namespace e2e {

namespace {

// Every wait is for something that comes within a few seconds on an idle
// machine; the bound only keeps a broken app from holding the run.
constexpr DWORD kBoundMs = 30000;
// Length of the loop that keeps taking rings; a ring begun near its end is still seen through
// before the loop stops.
constexpr ULONGLONG kWatchMs = 60000;

int ringNoticesUp(DWORD processId) {
  int count = 0;
  // #32770 is the window class of standard dialog boxes. Only visible ones of the app's process
  // are counted.
  for (HWND box = nullptr; (box = FindWindowExW(nullptr, box, L"#32770", kRingCaption));) {
    if (processOf(box) == processId && IsWindowVisible(box)) ++count;
  }
  return count;
}

bool processAlive(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return false;
  DWORD code = 0;
  // A process that has not exited reports STILL_ACTIVE as its exit code.
  const bool alive = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  CloseHandle(process);
  return alive;
}

// Counts the ring notices at every poll of its waits.
struct Watch {
  DWORD processId;
  int most = 0;

  bool until(const std::function<bool()>& done) {
    return waitUntil(
        [&] {
          // Counts before testing done, so the notices up on the poll that ends the wait are
          // counted too.
          most = std::max(most, ringNoticesUp(processId));
          return done();
        },
        kBoundMs);
  }
  HWND nextNotice() {
    HWND notice = nullptr;
    until([&] { return (notice = findDialog(processId, kRingCaption)) != nullptr; });
    return notice;
  }
  bool gone(HWND notice) {
    return until([&] { return !IsWindow(notice) || !IsWindowVisible(notice); });
  }
};

}  // namespace

void shortInterval(Report& report) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  HWND minutes = controlNamed(window, "分"), box = controlNamed(window, "选时");
  if (!report.check(minutes && box, L"分 and 选时 found")) return;
  // 0.05 minutes gives a ring every 3 s.
  typeText(minutes, L"0.05");
  setChecked(box, true);
  postNotification(box, BN_CLICKED);
  const ULONGLONG ticked = GetTickCount64();

  // The first notice is answered with OK, the others close by their time-out.
  Watch watch{processOf(window)};
  int rings = 0;
  while (GetTickCount64() - ticked < kWatchMs) {
    HWND notice = watch.nextNotice();
    // A missing ring ends the loop, and its failure has already been recorded.
    if (!report.check(notice != nullptr, L"ring " + std::to_wstring(rings + 1) + L" comes")) break;
    ++rings;
    // Only ring 1 is pressed; later notices must close by their own time-out within kBoundMs.
    if (HWND ok = okButtonOf(notice); rings == 1 && ok) press(notice, GetDlgCtrlID(ok), ok);
    if (!report.check(watch.gone(notice),
                      L"ring " + std::to_wstring(rings) + L"'s notice closes")) {
      break;
    }
  }
  report.check(watch.most == 1, L"one ring notice at a time over " +
                                    std::to_wstring((GetTickCount64() - ticked) / 1000) +
                                    L" s, at most " + std::to_wstring(watch.most) + L" seen");
  report.check(rings >= 3, std::to_wstring(rings) + L" rings, one after another");
  report.check(processAlive(watch.processId) && IsWindow(window), L"the app is still running");

  // Unticks 选时 so the app stops ringing after the test.
  setChecked(box, false);
  postNotification(box, BN_CLICKED);
}

}  // namespace e2e
