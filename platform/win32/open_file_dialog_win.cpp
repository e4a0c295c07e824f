#include <windows.h>
// commdlg.h needs the types of windows.h.
#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "platform/win32/gbk_win.h"
#include "platform/win32/lazy_library_win.h"
#include "platform/win32/ui_win.h"

namespace vesmo::win {
namespace {

constexpr DWORD kLongestPath = 32768;

// "description|pattern|..." becomes the system's NUL-separated, double-NUL-ended list.
std::wstring systemFilter(std::string_view filter) {
  std::wstring list = toWide(filter);
  if (list.empty()) return list;
  std::replace(list.begin(), list.end(), L'|', L'\0');
  list.push_back(L'\0');
  return list;
}

bool isPattern(const std::wstring& start) {
  return start.find_first_of(L"*?") != std::wstring::npos;
}

}  // namespace

Text WinUi::runOpenFileDialog(WindowId window, std::string_view dialog) {
  WindowState* state = find(window);
  ControlState* control = findControl(window, dialog);
  if (!control || control->spec->kind != ControlKind::OpenFileDialog) return {};
  // The dialog's loop runs handlers that may end the window; its state stays.
  const std::shared_ptr<WindowState> keep = state->shared_from_this();

  const std::wstring filter = systemFilter(control->spec->filter);
  // A stored pattern such as "*.exe" gives the default extension, any other
  // stored text the folder to start in.
  const std::wstring start = toWide(control->spec->caption);
  const bool pattern = isPattern(start);
  const size_t dot = start.rfind(L'.');
  const std::wstring extension =
      pattern && dot != std::wstring::npos && !isPattern(start.substr(dot + 1))
          ? start.substr(dot + 1)
          : std::wstring();

  std::vector<wchar_t> file(kLongestPath, L'\0');
  OPENFILENAMEW dialogData{};
  dialogData.lStructSize = sizeof dialogData;
  dialogData.hwndOwner = state->handle;
  dialogData.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  dialogData.nFilterIndex = 1;
  dialogData.lpstrFile = file.data();
  dialogData.nMaxFile = kLongestPath;
  dialogData.lpstrInitialDir = pattern || start.empty() ? nullptr : start.c_str();
  dialogData.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  dialogData.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                     OFN_NOCHANGEDIR | OFN_ENABLESIZING;
  static const auto getOpenFileName =
      libraryFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
  if (getOpenFileName && getOpenFileName(&dialogData)) control->lastChosenFile = toGbk(file.data());
  return control->lastChosenFile;
}

}  // namespace vesmo::win
