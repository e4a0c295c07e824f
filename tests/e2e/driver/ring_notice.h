#pragma once

#include <windows.h>

#include "report.h"

namespace e2e {

inline constexpr wchar_t kRingCaption[] = L"注意！（5秒后自动关闭本信息框...）";

// The notice of a ring: an alarm's, a chime's or the interval reminder's.
HWND waitForRingNotice(DWORD processId, DWORD timeoutMs);
// Checks its text, lets it ring a while and presses OK.
void answerRingNotice(Report& report, HWND notice);

}  // namespace e2e
