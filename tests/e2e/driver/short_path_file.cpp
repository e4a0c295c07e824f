#include <vector>

#include "commands.h"
#include "platform/win32/gbk_win.h"

namespace e2e {

void pickFileByShortPath(Report& report, int index, const std::wstring& prefix,
                         const std::wstring& file) {
  if (!report.check(!vesmo::win::toGbkExactly(file), L"GBK cannot hold the path " + file)) return;
  std::vector<wchar_t> shortPath(32768, L'\0');
  const DWORD length = GetShortPathNameW(file.c_str(), shortPath.data(), DWORD(shortPath.size()));
  const std::wstring expected(shortPath.data(), length < shortPath.size() ? length : 0);
  if (!report.check(!expected.empty() && vesmo::win::toGbkExactly(expected).has_value(),
                    L"its short form " + expected + L" is GBK")) {
    return;
  }
  report.note(L"short " + expected);
  pickAction(report, index, prefix + expected, file);
}

}  // namespace e2e
