/*
 * Walks through the app's exit. It posts WM_CLOSE, presses OK on each notice with the five-second
 * caption until the exit question appears, and notes whether one of those notices was the start-up
 * hint. It then presses Yes, and closeYes waits for the process to end with exit code 0.
 */
#include "app_window.h"
#include "boxes.h"
#include "commands.h"

namespace e2e {

namespace {

constexpr wchar_t kNoticeCaption[] = L"提示！（5秒后自动关闭本信息框...）";
constexpr wchar_t kHintText[] =
    L"  检测到你没有设置闹钟程序为开机启动！\r\n  电脑重启之后程序要运行才能提醒你哦！\r\n\r\n"
    L"  建议你勾选左下角开机启动！！";
constexpr wchar_t kQuestionCaption[] = L"提示";
constexpr wchar_t kQuestionText[] = L"  退出后就没人提醒您了哦，您确定？";

}  // namespace

bool answerExitYes(Report& report, HWND window, DWORD processId) {
  // Posted, so the driver is not held while the app's modal boxes are open.
  PostMessageW(window, WM_CLOSE, 0, 0);
  // The exit hint comes first; an alarm's notice may share its caption, so OK
  // every such notice until the question shows.
  bool hintSeen = false;
  HWND question = nullptr;
  waitUntil(
      [&] {
        if ((question = findDialog(processId, kQuestionCaption))) return true;
        if (HWND notice = findDialog(processId, kNoticeCaption)) {
          // hintSeen stays true once set; notices with other texts are still closed with OK so
          // that the question can come.
          hintSeen = hintSeen || dialogText(notice) == kHintText;
          HWND ok = okButtonOf(notice);
          if (ok) press(notice, GetDlgCtrlID(ok), ok);
        }
        return false;
      },
      20000);
  report.check(hintSeen, L"the exit hint, with its text, shows before the question");
  if (!report.check(question != nullptr, L"the exit question shows")) return false;
  const std::wstring text = dialogText(question);
  report.check(text == kQuestionText, L"the question reads \"" + std::wstring(kQuestionText) +
                                          L"\", found \"" + text + L"\"");
  HWND yes = GetDlgItem(question, IDYES);
  if (!report.check(yes != nullptr && GetDlgItem(question, IDNO) != nullptr,
                    L"the question offers Yes and No")) {
    return false;
  }
  press(question, IDYES, yes);
  return true;
}

void checkEndsWithCodeZero(Report& report, HANDLE process) {
  // A null handle counts as not ended; otherwise this waits up to 15 s for the process to exit.
  const bool ended = process && WaitForSingleObject(process, 15000) == WAIT_OBJECT_0;
  if (report.check(ended, L"the app ends after Yes")) {
    // Starts at 1, so a failed GetExitCodeProcess does not pass as exit code 0.
    DWORD code = 1;
    GetExitCodeProcess(process, &code);
    report.check(code == 0, L"exit code 0, found " + std::to_wstring(code));
  }
}

void closeYes(Report& report) {
  HWND window = waitForMainWindow(30000);
  if (!report.check(window != nullptr, L"main window found")) return;
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  // SYNCHRONIZE allows the wait and the limited query allows the exit code. The handle is opened
  // before Yes is pressed, while the process id still names a running process.
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (answerExitYes(report, window, processId)) checkEndsWithCodeZero(report, process);
  // The handle is closed on every path, including when the exit was not answered.
  if (process) CloseHandle(process);
}

}  // namespace e2e
