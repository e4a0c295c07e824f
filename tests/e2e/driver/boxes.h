#pragma once

#include <windows.h>

#include <string>

#include "report.h"

namespace e2e {

// Waits for the process's message box of this caption, checks its text and
// closes it with OK. True when all of that held.
bool answerBox(Report& report, DWORD processId, const std::wstring& caption,
               const std::wstring& text, DWORD timeoutMs);

// Closes the main window and answers the exit's hint and question; true once
// Yes has been pressed.
bool answerExitYes(Report& report, HWND window, DWORD processId);
// Waits for the process, ended by Yes, and checks its exit code 0.
void checkEndsWithCodeZero(Report& report, HANDLE process);

// The app's self-closing notices of three seconds share this caption.
inline constexpr wchar_t kShortNoticeCaption[] = L"提示！（3秒后自动关闭本信息框...）";

}  // namespace e2e
