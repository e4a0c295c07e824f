/*
 * Drives the main window's 网络对时 item and checks each outcome. In a failure, the app's error box
 * must show the expected text and the system clock must not jump. In a hang, the window must keep
 * answering messages and repainting until the app gives up. In a success, the box must show the
 * clock before and after the sync, within the moments the driver observed.
 */
#include <algorithm>
#include <cwchar>

#include "app_window.h"
#include "boxes.h"
#include "commands.h"
#include "controls.h"
#include "resources/layouts.h"

namespace e2e {

namespace {

constexpr wchar_t kFailureCaption[] = L"错误！（5秒后自动关闭本信息框...）";
constexpr wchar_t kNetworkFailure[] =
    L"  很抱歉，因网络问题，无法正确对时！\r\n\r\n  请稍后重试...";
constexpr wchar_t kRightsFailure[] =
    L"  很抱歉，设置系统时间需要管理员权限，无法正确对时！\r\n\r\n  "
    L"请以管理员身份运行本程序后重试...";
constexpr wchar_t kSuccessCaption[] = L"提示！（5秒后自动关闭本信息框...）";
// How far the wall clock may stray from the tick count over the sync.
constexpr LONGLONG kClockSlackMs = 2000;
// The app gives up on the server after 10 s.
constexpr ULONGLONG kGivenUpWithinMs = 15000;
// A window blocked in the read would answer only when it ends, after 10 s; a
// busy machine answers in well under this.
constexpr DWORD kAnswerWithinMs = 3000;
// After this much of a hang, 网络对时 is chosen a second time while the first sync is still pending.
constexpr ULONGLONG kSecondChoiceAfterMs = 2000;

LONGLONG milliseconds(const FILETIME& time) {
  // FILETIME counts 100 ns ticks, so dividing by 10000 gives ms; for example, 10,000,000 ticks
  // become 1000 ms.
  return LONGLONG((ULONGLONG(time.dwHighDateTime) << 32 | time.dwLowDateTime) / 10000);
}

LONGLONG wallClockMs() {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  return milliseconds(now);
}

// Local time in ms, from the notice's "YYYY-MM-DD hh:mm:ss"; -1 when it is not that.
LONGLONG parseLocalMs(const std::wstring& text) {
  SYSTEMTIME t{};
  wchar_t rest = 0;
  if (text.size() != 19 ||
      swscanf(text.c_str(), L"%4hu-%2hu-%2hu %2hu:%2hu:%2hu%lc", &t.wYear, &t.wMonth, &t.wDay,
              &t.wHour, &t.wMinute, &t.wSecond, &rest) != 6) {
    return -1;
  }
  FILETIME file{};
  // Out-of-range fields, such as month 13 or second 61, make the conversion fail and give -1.
  if (!SystemTimeToFileTime(&t, &file)) return -1;
  return milliseconds(file);
}

// SystemTimeToFileTime treats local fields as if they were UTC. Values from here and from
// parseLocalMs are therefore only comparable with each other.
LONGLONG localMs() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  FILETIME file{};
  SystemTimeToFileTime(&now, &file);
  return milliseconds(file);
}

HWND mainWindow(Report& report) {
  HWND window = waitForShownMainWindow(30000);
  report.check(window != nullptr, L"main window shown");
  return window;
}

void chooseSync(HWND window) {
  postMenuItem(window, menuItemId(vesmo::mainWindowLayout(), L"网络对时"));
}

// The notice comes after the read; the clock goes on as it went.
void failsWith(Report& report, const std::wstring& text) {
  HWND window = mainWindow(report);
  if (!window) return;
  const LONGLONG wallBefore = wallClockMs();
  const LONGLONG ticksBefore = LONGLONG(GetTickCount64());
  chooseSync(window);
  answerBox(report, processOf(window), kFailureCaption, text, 40000);
  const LONGLONG wallMoved = wallClockMs() - wallBefore;
  const LONGLONG ticksMoved = LONGLONG(GetTickCount64()) - ticksBefore;
  report.check(wallMoved - ticksMoved < kClockSlackMs && ticksMoved - wallMoved < kClockSlackMs,
               L"the clock went on unchanged: " + std::to_wstring(wallMoved) + L" ms in " +
                   std::to_wstring(ticksMoved) + L" ms");
}

// Invalidates the whole client area without erasing. The update region empties only once the
// window handles WM_PAINT, so a blocked window fails within kAnswerWithinMs.
bool repaints(HWND window) {
  InvalidateRect(window, nullptr, FALSE);
  return waitUntil([&] { return !GetUpdateRect(window, nullptr, FALSE); }, kAnswerWithinMs);
}

}  // namespace

void netSyncFails(Report& report) { failsWith(report, kNetworkFailure); }

void netSyncRefused(Report& report) { failsWith(report, kRightsFailure); }

void netSyncHangs(Report& report) {
  HWND window = mainWindow(report);
  if (!window) return;
  const DWORD process = processOf(window);
  const ULONGLONG start = GetTickCount64();
  chooseSync(window);
  bool chosenAgain = false;
  int unanswered = 0;
  int unpainted = 0;
  int rounds = 0;
  DWORD slowest = 0;
  HWND box = nullptr;
  // Polls until the failure box shows or 15 s pass. Each round takes a WM_NULL round trip (at most
  // 3 s), a repaint, and a 200 ms sleep.
  while (!(box = findDialog(process, kFailureCaption)) &&
         GetTickCount64() - start < kGivenUpWithinMs) {
    const ULONGLONG sent = GetTickCount64();
    DWORD_PTR result = 0;
    // SendMessageTimeoutW returns 0 when the window has not answered within kAnswerWithinMs.
    if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerWithinMs, &result)) {
      ++unanswered;
    }
    slowest = std::max(slowest, DWORD(GetTickCount64() - sent));
    if (!repaints(window)) ++unpainted;
    ++rounds;
    if (!chosenAgain && GetTickCount64() - start >= kSecondChoiceAfterMs) {
      chooseSync(window);
      chosenAgain = true;
    }
    Sleep(200);
  }
  const ULONGLONG waited = GetTickCount64() - start;
  report.check(box != nullptr, L"the failure notice came after " + std::to_wstring(waited) +
                                   L" ms (at most " + std::to_wstring(kGivenUpWithinMs) + L")");
  report.check(chosenAgain, L"网络对时 was chosen again meanwhile");
  report.check(unanswered == 0 && unpainted == 0,
               L"the window answered " + std::to_wstring(rounds - unanswered) + L" of " +
                   std::to_wstring(rounds) + L" messages (the slowest in " +
                   std::to_wstring(slowest) + L" ms) and repainted " +
                   std::to_wstring(rounds - unpainted) + L" times");
  // Closes the box so the app is left with nothing open.
  if (box) answerBox(report, process, kFailureCaption, kNetworkFailure, 1000);
}

void netSyncSucceeds(Report& report) {
  HWND window = mainWindow(report);
  if (!window) return;
  const DWORD process = processOf(window);
  // Taken just before the sync is chosen, in the same local-as-UTC scale as parseLocalMs.
  const LONGLONG chosenAt = localMs();
  chooseSync(window);
  HWND box = nullptr;
  waitUntil([&] { return (box = findDialog(process, kSuccessCaption)) != nullptr; },
            kGivenUpWithinMs);
  const LONGLONG shownAt = localMs();
  if (!report.check(box != nullptr, L"the box \"" + std::wstring(kSuccessCaption) + L"\" shows")) {
    return;
  }
  const std::wstring text = dialogText(box);
  const std::wstring head = L"  已正确对时！\r\n\r\n  对时前：";
  const std::wstring middle = L"\r\n  对时后：";
  const size_t split = text.find(middle);
  const bool formed = text.starts_with(head) && split != std::wstring::npos;
  // Cuts out the text between head and middle as the "before" time, and everything after middle as
  // the "after" time. A box of any other form gives -1 for both times, which fails the check.
  const LONGLONG before = formed ? parseLocalMs(text.substr(head.size(), split - head.size())) : -1;
  const LONGLONG after = formed ? parseLocalMs(text.substr(split + middle.size())) : -1;
  // The texts hold whole seconds of the app's clock, which is the driver's.
  report.check(before >= chosenAt - 1000 && before <= after && after <= shownAt,
               L"it reads \"" + text + L"\": the clock before and after, chosen at " +
                   std::to_wstring(chosenAt % 60000) + L" ms into the minute, shown at " +
                   std::to_wstring(shownAt % 60000));
  press(box, GetDlgCtrlID(okButtonOf(box)), okButtonOf(box));
  report.check(!IsWindow(box) || !IsWindowVisible(box), L"OK closes it");
}

}  // namespace e2e
