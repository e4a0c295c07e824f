#include "app_window.h"
#include "boxes.h"
#include "commands.h"
#include "controls.h"
#include "resources/layouts.h"

namespace e2e {

namespace {

// How far the wall clock may stray from the tick count over the sync.
constexpr LONGLONG kClockSlackMs = 2000;

LONGLONG wallClockMs() {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  return LONGLONG((ULONGLONG(now.dwHighDateTime) << 32 | now.dwLowDateTime) / 10000);
}

}  // namespace

void netSyncFails(Report& report) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  const LONGLONG wallBefore = wallClockMs();
  const LONGLONG ticksBefore = LONGLONG(GetTickCount64());
  postMenuItem(window, menuItemId(vesmo::mainWindowLayout(), L"网络对时"));
  // The read gives up after its own time-out; the notice comes then.
  answerBox(report, processOf(window), L"错误！（5秒后自动关闭本信息框...）",
            L"  很抱歉，因网络问题，无法正确对时！\r\n\r\n  请稍后重试...", 40000);
  const LONGLONG wallMoved = wallClockMs() - wallBefore;
  const LONGLONG ticksMoved = LONGLONG(GetTickCount64()) - ticksBefore;
  report.check(wallMoved - ticksMoved < kClockSlackMs && ticksMoved - wallMoved < kClockSlackMs,
               L"the clock went on unchanged: " + std::to_wstring(wallMoved) + L" ms in " +
                   std::to_wstring(ticksMoved) + L" ms");
}

}  // namespace e2e
