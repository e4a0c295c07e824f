/*
 * Checks that the app runs as a single copy. It waits for the main window to be shown, then counts
 * the running VesmoClock.exe processes whose image sits in the driver's own folder, and also
 * counts the main windows found. It expects exactly one of each. Copies started from other
 * folders, and processes that cannot be opened or whose image path cannot be read, are left out of
 * the count.
 */
#include <windows.h>
// tlhelp32.h needs the types of windows.h.
#include <tlhelp32.h>

#include <string>

#include "app_window.h"
#include "commands.h"

namespace e2e {

namespace {

std::wstring folderOf(const std::wstring& path) {
  // The trailing backslash is kept, so "C:\a\b.exe" gives "C:\a\". A path with no backslash gives
  // "", since npos + 1 wraps to 0.
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

int appsInOwnFolder() {
  wchar_t own[MAX_PATH] = {};
  const std::wstring ownFolder =
      folderOf(std::wstring(own, GetModuleFileNameW(nullptr, own, MAX_PATH)));
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  // A -1 here fails the caller's check for exactly one app, and the message shows the -1.
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  int count = 0;
  PROCESSENTRY32W entry{sizeof entry};
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (_wcsicmp(entry.szExeFile, L"VesmoClock.exe") != 0) continue;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
    if (!process) continue;
    wchar_t path[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    if (QueryFullProcessImageNameW(process, 0, path, &length) &&
        _wcsicmp(folderOf(std::wstring(path, length)).c_str(), ownFolder.c_str()) == 0) {
      ++count;
    }
    CloseHandle(process);
  }
  CloseHandle(snapshot);
  return count;
}

}  // namespace

void checkOneCopy(Report& report) {
  HWND window = waitForMainWindow(30000);
  if (!report.check(window != nullptr, L"main window found")) return;
  report.check(waitUntil([&] { return IsWindowVisible(window) && !IsIconic(window); }, 30000),
               L"the running copy's main window is shown");
  const int apps = appsInOwnFolder();
  report.check(apps == 1, L"one app runs from this folder, found " + std::to_wstring(apps));
  const size_t windows = mainWindows().size();
  report.check(windows == 1, L"one main window, found " + std::to_wstring(windows));
}

}  // namespace e2e
