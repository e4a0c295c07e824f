/*
 * Drives the voice prompt dialog, which F8 opens, and F9, which speaks the time. Opening the
 * dialog first checks that none is already up, then that it starts with no radio checked and 闭嘴
 * unticked. Choosing prompts checks each named radio and presses 选好了. Muting ticks 闭嘴 and checks
 * that the quiet label shows while both groups and all radios hide. Every control is found through
 * the dialog's layout.
 */
#include "app_window.h"
#include "commands.h"
#include "controls.h"
#include "resources/layouts.h"

namespace e2e {

namespace {

constexpr WORD kOpenDialogKey = VK_F8;
constexpr WORD kSpeakKey = VK_F9;
constexpr wchar_t kTitle[] = L"自定义语音提示";

const vesmo::WindowLayout& dialogLayout() { return vesmo::voicePromptDialogLayout(); }

std::vector<HWND> radiosOf(HWND dialog) {
  std::vector<HWND> radios;
  const vesmo::WindowLayout& layout = dialogLayout();
  for (size_t i = 0; i < layout.controls.size(); ++i) {
    if (layout.controls[i].kind == vesmo::ControlKind::RadioButton) {
      // Control ids follow layout order from kFirstControlId, so the entry at index i has id
      // kFirstControlId + i. A radio missing from the dialog yields a null handle.
      radios.push_back(GetDlgItem(dialog, kFirstControlId + int(i)));
    }
  }
  return radios;
}

// F8 from wherever the input goes; the dialog opens afresh each time.
HWND openDialog(Report& report) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return nullptr;
  const DWORD processId = processOf(window);
  // A zero wait looks only once. A dialog left open by an earlier step therefore fails here
  // instead of being taken for a fresh one.
  if (!report.check(!waitForAppWindow(processId, kTitle, 0), L"no 自定义语音提示 open before F8")) {
    return nullptr;
  }
  pressKey(kOpenDialogKey);
  HWND dialog = waitForAppWindow(processId, kTitle, 10000);
  if (!report.check(dialog != nullptr, L"F8 opens the dialog 自定义语音提示")) return nullptr;
  bool anyChecked = false;
  for (HWND radio : radiosOf(dialog)) anyChecked = anyChecked || isChecked(radio);
  report.check(!anyChecked && !isChecked(controlIn(dialog, dialogLayout(), L"选择框1")),
               L"it opens with no radio checked and 闭嘴 unticked");
  return dialog;
}

void pressDone(Report& report, HWND dialog) {
  HWND done = controlIn(dialog, dialogLayout(), L"按钮1");
  if (!report.check(done != nullptr, L"the dialog's 选好了 found")) return;
  // The click is posted, so only the wait below tells whether the dialog closed.
  postNotification(done, BN_CLICKED);
  report.check(waitUntil([&] { return !IsWindow(dialog); }, 5000), L"选好了 closes the dialog");
}

}  // namespace

void chooseVoicePrompts(Report& report, const std::vector<std::wstring>& radios) {
  HWND dialog = openDialog(report);
  if (!dialog) return;
  for (const std::wstring& name : radios) {
    HWND radio = controlIn(dialog, dialogLayout(), name);
    if (!report.check(radio != nullptr, L"radio " + name + L" found")) return;
    // The check state is set before the notification is posted, so the app's BN_CLICKED handler
    // sees the radio as checked.
    setChecked(radio, true);
    postNotification(radio, BN_CLICKED);
  }
  pressDone(report, dialog);
}

void muteVoicePrompts(Report& report) {
  HWND dialog = openDialog(report);
  if (!dialog) return;
  const vesmo::WindowLayout& layout = dialogLayout();
  HWND mute = controlIn(dialog, layout, L"选择框1");
  HWND groups[] = {controlIn(dialog, layout, L"分组框1"), controlIn(dialog, layout, L"分组框2")};
  HWND quiet = controlIn(dialog, layout, L"标签2");
  setChecked(mute, true);
  postNotification(mute, BN_CLICKED);
  report.check(waitUntil([&] { return IsWindowVisible(quiet); }, 5000),
               L"ticking 闭嘴 shows 世界依然清静...");
  // One visible group or radio is enough to fail the check.
  bool anyShown = IsWindowVisible(groups[0]) || IsWindowVisible(groups[1]);
  for (HWND radio : radiosOf(dialog)) anyShown = anyShown || IsWindowVisible(radio);
  report.check(!anyShown, L"and hides both groups with their radios");
  pressDone(report, dialog);
}

void speakTime(Report& report) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  // The time decides the clips: keep clear of the turn of the minute, by as
  // long as a busy machine may take to hand the key to the app.
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // For example, at 12:00:55 it sleeps (61 - 55) = 6 s, to about 12:01:01, and reads the time
  // again. Otherwise at least 10 s remain before the minute turns. Either way, the noted hour and
  // minute are those current when F9 is pressed.
  if (now.wSecond >= 50) {
    Sleep((61 - now.wSecond) * 1000);
    GetLocalTime(&now);
  }
  pressKey(kSpeakKey);
  report.note(L"time " + std::to_wstring(now.wHour) + L" " + std::to_wstring(now.wMinute));
}

}  // namespace e2e
