/*
 * Drives the case where the app cannot read its alarm file. One step holds the file with no
 * sharing, starts the app from the driver's folder and sees an empty alarm list, then lets go of
 * the file. A later step answers Yes to exiting, checks that a notice names where the unread file
 * was set aside, presses its OK and checks that the app ends with code zero.
 */
#include <string>

#include "app_window.h"
#include "boxes.h"
#include "commands.h"
#include "controls.h"

namespace e2e {

namespace {

// findDialog matches the notice by this caption.
constexpr wchar_t kAsideCaption[] = L"提示！（10秒后自动关闭本信息框...）";
// Long enough for the app to have read, or failed to read, its file.
constexpr DWORD kHoldAfterShownMs = 3000;

std::wstring ownFolder() {
  wchar_t path[MAX_PATH] = {};
  const std::wstring own(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
  // The trailing backslash is kept, so a file name can be appended directly.
  return own.substr(0, own.find_last_of(L'\\') + 1);
}

}  // namespace

void startHoldingFile(Report& report, const std::wstring& file) {
  HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (!report.check(held != INVALID_HANDLE_VALUE, L"holds " + file + L" with no sharing")) return;
  // A second open that allows full sharing must fail. That proves the first handle shuts out every
  // other opening before the app starts.
  HANDLE other = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  report.check(other == INVALID_HANDLE_VALUE, L"no other opening of " + file + L" is let through");
  if (other != INVALID_HANDLE_VALUE) CloseHandle(other);

  std::wstring app = ownFolder() + L"VesmoClock.exe";
  // CreateProcessW may write into its command-line buffer, so a mutable string is passed through
  // data().
  std::wstring commandLine = L"\"" + app + L"\"";
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION started{};
  const bool running = CreateProcessW(app.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                      nullptr, nullptr, &startup, &started);
  if (report.check(running, L"the app starts while " + file + L" is held")) {
    // Both handles are closed at once, because the app is found later by its window.
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    HWND window = waitForShownMainWindow(60000);
    if (report.check(window != nullptr, L"main window shown")) {
      HWND list = controlNamed(window, "列表框1");
      report.check(list && listItems(list).empty(), L"the alarm list is empty");
      Sleep(kHoldAfterShownMs);
    }
  }
  // The file is let go on every path past the first check, including when the app fails to start
  // or shows no window.
  CloseHandle(held);
  report.note(L"let go of " + file);
}

void exitKeepsUnreadFileAside(Report& report, const std::wstring& asideName) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  // The process is opened before exiting, so its end can still be waited for and checked after it
  // is gone.
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (answerExitYes(report, window, processId)) {
    // The notice comes right after Yes and stays up 10 s.
    HWND notice = nullptr;
    waitUntil([&] { return (notice = findDialog(processId, kAsideCaption)) != nullptr; }, 20000);
    if (report.check(notice != nullptr, L"a notice tells where the unread file went")) {
      const std::wstring text = dialogText(notice);
      const std::wstring aside = ownFolder() + asideName;
      report.check(text.find(aside) != std::wstring::npos,
                   L"the notice names " + aside + L", reads \"" + text + L"\"");
      // The notice is closed at once rather than left for its 10 s to run out.
      if (HWND ok = okButtonOf(notice)) press(notice, GetDlgCtrlID(ok), ok);
    }
    checkEndsWithCodeZero(report, process);
  }
  if (process) CloseHandle(process);
}

}  // namespace e2e
