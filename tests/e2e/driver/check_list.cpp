/*
 * Compares the main window's alarm list box with the lines read from an alarm file. listHolds
 * gives a silent yes or no that suits polling, while reportList records one check for the count
 * and one for each item. The file's lines are GBK and are widened before comparing.
 */
#include "alarm_list.h"
#include "app_window.h"
#include "commands.h"
#include "controls.h"
#include "platform/win32/gbk_win.h"
#include "text.h"

namespace e2e {

bool listHolds(HWND list, const std::vector<std::string>& lines) {
  const std::vector<std::wstring> items = listItems(list);
  // A count mismatch returns false at once, before any text is converted.
  if (items.size() != lines.size()) return false;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] != vesmo::win::toWide(lines[i])) return false;
  }
  return true;
}

void reportList(Report& report, HWND list, const std::vector<std::string>& lines) {
  const std::vector<std::wstring> items = listItems(list);
  report.check(items.size() == lines.size(), L"alarm list holds " + std::to_wstring(lines.size()) +
                                                 L" items, found " + std::to_wstring(items.size()));
  // Items are compared only up to the shorter length; the count check above has already reported
  // any difference.
  for (size_t i = 0; i < items.size() && i < lines.size(); ++i) {
    const std::wstring expected = vesmo::win::toWide(lines[i]);
    report.check(items[i] == expected, L"item " + std::to_wstring(i) + L" \"" + expected +
                                           L"\", found \"" + items[i] + L"\"");
  }
}

void checkList(Report& report, const std::wstring& alarmFile) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  HWND list = controlNamed(window, "列表框1");
  if (!report.check(list != nullptr, L"alarm list found")) return;
  // The list is checked once, with no waiting for it to change.
  reportList(report, list, readAlarmFileLines(alarmFile));
}

}  // namespace e2e
