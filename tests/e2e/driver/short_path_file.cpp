#include "commands.h"
#include "platform/win32/gbk_win.h"

namespace e2e {

namespace {

// The path with each name that GBK cannot hold replaced by the short name that
// the folder listing gives it; empty when one has none.
std::wstring gbkFormOf(const std::wstring& path) {
  std::wstring form = path.substr(0, path.find(L'\\'));
  for (size_t slash = path.find(L'\\'); slash != std::wstring::npos;) {
    const size_t next = path.find(L'\\', slash + 1);
    const std::wstring name = path.substr(slash + 1, next - slash - 1);
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(path.substr(0, next).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return {};
    FindClose(search);
    if (vesmo::win::toGbkExactly(name)) {
      form += L"\\" + name;
    } else if (found.cAlternateFileName[0] != L'\0') {
      form += L"\\" + std::wstring(found.cAlternateFileName);
    } else {
      return {};
    }
    slash = next;
  }
  return form;
}

}  // namespace

void pickFileByShortPath(Report& report, int index, const std::wstring& prefix,
                         const std::wstring& file) {
  if (!report.check(!vesmo::win::toGbkExactly(file), L"GBK cannot hold the path " + file)) return;
  const std::wstring expected = gbkFormOf(file);
  if (!report.check(!expected.empty() && vesmo::win::toGbkExactly(expected).has_value(),
                    L"its names that GBK lacks have short forms: " + expected)) {
    return;
  }
  report.note(L"short " + expected);
  pickAction(report, index, prefix + expected, file);
}

}  // namespace e2e
