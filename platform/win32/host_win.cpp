/*
 * Reads the running program's full path once, at construction, and derives from it the folder and
 * the file name as path text. It also runs one registered exit routine before ending the process.
 */
#include "platform/win32/host_win.h"

#include <utility>

#include "platform/win32/gbk_win.h"

namespace vesmo::win {
namespace {

std::wstring modulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    // A length equal to the buffer size means the path was cut short, so the buffer doubles and
    // the call repeats: 260 units, then 520, and so on.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

WinHost::WinHost() : modulePath_(modulePath()) {}

Text WinHost::programFolder() {
  const size_t slash = modulePath_.rfind(L'\\');
  // A path with no backslash yields an empty folder, and the whole path is the file name.
  return toPathText(slash == std::wstring::npos ? std::wstring_view{}
                                                : std::wstring_view(modulePath_).substr(0, slash));
}

Text WinHost::programFileName() {
  const size_t slash = modulePath_.rfind(L'\\');
  return toPathText(
      std::wstring_view(modulePath_).substr(slash == std::wstring::npos ? 0 : slash + 1));
}

void WinHost::setExitRoutine(void (*routine)(void* context), void* context) {
  exitRoutine_ = routine;
  exitContext_ = context;
}

void WinHost::exitProgram(int code) {
  // Taken out first, so that an end reached from inside the routine cannot run it twice.
  if (auto routine = std::exchange(exitRoutine_, nullptr)) routine(exitContext_);
  ExitProcess(UINT(code));
}

}  // namespace vesmo::win
