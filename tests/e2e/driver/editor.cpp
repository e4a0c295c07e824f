/*
 * Drives the main window's alarm editor. An Editor gathers the window, its process and five
 * controls for each command. pickAction selects an action and, for a file, fills the system
 * open-file dialog. addAlarm types a time and adds the alarm, and addRefused presses add with
 * empty boxes. Each command ends by answering the box that the app shows.
 */
#include "app_window.h"
#include "boxes.h"
#include "commands.h"
#include "controls.h"

namespace e2e {

namespace {

// The file name box of the system's open-file dialog, by the system's ids.
constexpr int kFileNameEdit = 0x480;
constexpr int kFileNameCombo = 0x47c;

// The open-file dialog holds either a plain edit or a combo for the file name; the visible edit is
// preferred, and otherwise the combo is returned.
HWND fileNameBoxOf(HWND dialog) {
  HWND box = GetDlgItem(dialog, kFileNameEdit);
  return box && IsWindowVisible(box) ? box : GetDlgItem(dialog, kFileNameCombo);
}

// Gives the app's open-file dialog a path, as typed, and confirms it.
bool chooseFile(Report& report, DWORD processId, const std::wstring& path) {
  HWND dialog = nullptr;
  waitUntil(
      [&] {
        for (HWND window = nullptr;
             (window = FindWindowExW(nullptr, window, L"#32770", nullptr));) {
          // A visible #32770 of the app that has a file-name box is taken as the open-file dialog,
          // which tells it apart from message boxes of the same class.
          if (processOf(window) == processId && IsWindowVisible(window) && fileNameBoxOf(window)) {
            dialog = window;
            return true;
          }
        }
        return false;
      },
      15000);
  if (!report.check(dialog != nullptr, L"the open-file dialog shows")) return false;
  typeText(fileNameBoxOf(dialog), path);
  // Posted as a click on OK, so the dialog takes the typed path as if the user had confirmed it.
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(dialog, IDOK)));
  return report.check(waitUntil([&] { return !IsWindow(dialog); }, 5000),
                      L"OK with " + path + L" closes the open-file dialog");
}

struct Editor {
  // Handles of the main window and its editor controls, filled by findEditor.
  HWND window, hour, minute, repeat, action, add;
  DWORD processId;
};

bool findEditor(Report& report, Editor& editor) {
  editor.window = waitForShownMainWindow(30000);
  if (!report.check(editor.window != nullptr, L"main window shown")) return false;
  editor.processId = processOf(editor.window);
  editor.hour = controlNamed(editor.window, "编辑框1");
  editor.minute = controlNamed(editor.window, "编辑框2");
  editor.repeat = controlNamed(editor.window, "重复方式");
  editor.action = controlNamed(editor.window, "闹钟方式组合框");
  editor.add = controlNamed(editor.window, "添加闹钟");
  return report.check(editor.hour && editor.minute && editor.repeat && editor.action && editor.add,
                      L"the editor's controls found");
}

}  // namespace

void pickAction(Report& report, int index, const std::wstring& action, const std::wstring& file) {
  Editor editor{};
  if (!findEditor(report, editor)) return;
  selectItem(editor.action, index);
  // An empty file means the action opens no dialog, so the notice is answered directly.
  if (!file.empty() && !chooseFile(report, editor.processId, file)) return;
  answerBox(report, editor.processId, kShortNoticeCaption,
            L"  你选择的闹钟方式为：\r\n\r\n  " + action, 10000);
}

void addAlarm(Report& report, const std::wstring& hour, const std::wstring& minute, int repeat) {
  Editor editor{};
  if (!findEditor(report, editor)) return;
  // A repeat of −1 leaves the current selection; otherwise it is picked before the time is typed.
  if (repeat >= 0) selectItem(editor.repeat, repeat);
  typeText(editor.hour, hour);
  typeText(editor.minute, minute);
  // Typing the time must enable 添加闹钟; the add is still attempted if it did not.
  report.check(IsWindowEnabled(editor.add), L"添加闹钟 enabled once the time is typed");
  postNotification(editor.add, BN_CLICKED);
  answerBox(report, editor.processId, kShortNoticeCaption, L"  已成功添加闹钟！", 10000);
  report.check(windowText(editor.hour).empty() && windowText(editor.minute).empty(),
               L"the hour and minute boxes are emptied");
  report.check(!IsWindowEnabled(editor.add), L"添加闹钟 is disabled after the add");
}

void addRefused(Report& report) {
  Editor editor{};
  if (!findEditor(report, editor)) return;
  // Typing 1 and clearing it again makes the edit report changes, which enables the button while
  // both boxes end up empty.
  typeText(editor.hour, L"1");
  typeText(editor.hour, L"");
  report.check(windowText(editor.hour).empty() && windowText(editor.minute).empty(),
               L"the hour and minute boxes are empty");
  if (!report.check(IsWindowEnabled(editor.add),
                    L"typing into 编辑框1 and clearing it enables 添加闹钟")) {
    return;
  }
  postNotification(editor.add, BN_CLICKED);
  answerBox(report, editor.processId, L"买糕的...",
            L"你没有选择时间啊？！逗我开心？？\r\n\r\n请先选择闹钟时间......", 10000);
  // Polled for up to 2 s, since the button may be disabled only after the refusal box has closed.
  report.check(waitUntil([&] { return !IsWindowEnabled(editor.add); }, 2000),
               L"添加闹钟 is disabled after the refusal");
}

}  // namespace e2e
