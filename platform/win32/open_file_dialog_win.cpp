#include <windows.h>
// commdlg.h needs the types of windows.h.
#include <commdlg.h>

#include <algorithm>
#include <optional>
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

std::vector<std::wstring_view> namesOf(std::wstring_view path) {
  std::vector<std::wstring_view> names;
  for (size_t from = 0;;) {
    const size_t slash = path.find(L'\\', from);
    names.push_back(path.substr(from, slash - from));
    if (slash == std::wstring_view::npos) return names;
    from = slash + 1;
  }
}

// Alarm lines and notices hold GBK texts. A folder or file name with
// characters GBK lacks gives way to its short (8.3) name, where the volume has
// one; the other names stay, so that a program's own file name still matches
// the running program that "关闭APP" ends.
std::optional<Text> gbkPathOf(const wchar_t* path) {
  if (auto gbk = toGbkExactly(path)) return gbk;
  std::vector<wchar_t> shortPath(kLongestPath, L'\0');
  const DWORD length = GetShortPathNameW(path, shortPath.data(), kLongestPath);
  if (length == 0 || length >= kLongestPath) return std::nullopt;
  const auto longNames = namesOf(path);
  const auto shortNames = namesOf(std::wstring_view(shortPath.data(), length));
  if (longNames.size() != shortNames.size()) return std::nullopt;
  Text gbk;
  for (size_t i = 0; i < longNames.size(); ++i) {
    auto name = toGbkExactly(longNames[i]);
    if (!name) name = toGbkExactly(shortNames[i]);
    if (!name) return std::nullopt;
    gbk += (i > 0 ? "\\" : "") + *name;
  }
  return gbk;
}

}  // namespace

FileChoice WinUi::runOpenFileDialog(WindowId window, std::string_view dialog) {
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
  if (!getOpenFileName || !getOpenFileName(&dialogData)) return {control->lastChosenFile};
  const std::optional<Text> chosen = gbkPathOf(file.data());
  if (!chosen) return {control->lastChosenFile, true};
  control->lastChosenFile = *chosen;
  return {control->lastChosenFile};
}

}  // namespace vesmo::win
