#include "app_window.h"
#include "commands.h"
#include "text.h"

namespace e2e {

namespace {

std::wstring listItem(HWND list, int index) {
  std::wstring text(SendMessageW(list, LB_GETTEXTLEN, index, 0) + 1, L'\0');
  const LRESULT copied = SendMessageW(list, LB_GETTEXT, index, LPARAM(text.data()));
  text.resize(copied < 0 ? 0 : copied);
  return text;
}

}  // namespace

void checkList(Report& report, const std::wstring& alarmFile) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  HWND list = controlNamed(window, "列表框1");
  if (!report.check(list != nullptr, L"alarm list found")) return;

  const std::vector<std::string> lines = readAlarmFileLines(alarmFile);
  const int count = int(SendMessageW(list, LB_GETCOUNT, 0, 0));
  report.check(count == int(lines.size()), L"alarm list holds " + std::to_wstring(lines.size()) +
                                               L" items, found " + std::to_wstring(count));
  for (int i = 0; i < count && i < int(lines.size()); ++i) {
    const std::wstring expected = fromGbk(lines[i]), found = listItem(list, i);
    report.check(found == expected, L"item " + std::to_wstring(i) + L" \"" + expected +
                                        L"\", found \"" + found + L"\"");
  }
}

}  // namespace e2e
