#include "platform/win32/processes_win.h"

#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include <string>

#include "platform/win32/gbk_win.h"
#include "platform/win32/handles_win.h"

namespace vesmo::win {
namespace {

// CreateProcessW may write into the command line, so it gets a copy of its own.
void startProcess(const wchar_t* application, std::wstring commandLine, bool hidden) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (hidden) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
  }
  PROCESS_INFORMATION process{};
  if (CreateProcessW(application, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &startup, &process)) {
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
}

bool isProgramFile(const std::wstring& path) {
  const size_t dot = path.find_last_of(L".\\");
  if (dot == std::wstring::npos || path[dot] != L'.') return false;
  const std::wstring extension = path.substr(dot);
  return _wcsicmp(extension.c_str(), L".exe") == 0 || _wcsicmp(extension.c_str(), L".com") == 0;
}

void shellExecuteOpen(const std::wstring& file) {
  ShellExecuteW(nullptr, L"open", file.c_str(), L"", L"", SW_SHOWNORMAL);
}

}  // namespace

void WinProcesses::runCommandLine(std::string_view commandLine, bool hidden) {
  startProcess(nullptr, toWide(commandLine), hidden);
}

void WinProcesses::startProgram(std::string_view path) {
  const std::wstring program = toWide(path);
  // Naming the program apart and quoting it keeps a path with blanks from being
  // cut at its first blank into another program's name.
  if (isProgramFile(program)) {
    startProcess(program.c_str(), L"\"" + program + L"\"", false);
  } else {
    shellExecuteOpen(program);
  }
}

void WinProcesses::shellOpen(std::string_view file) { shellExecuteOpen(toWide(file)); }

}  // namespace vesmo::win
