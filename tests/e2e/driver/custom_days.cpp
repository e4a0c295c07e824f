/*
 * Tests the custom-days dialog. Picking repeat item 3 must open it, with all seven day boxes
 * unticked. Pressing 选好了 with no day ticked must show a warning and leave the dialog open. After
 * the requested boxes are ticked, 选好了 must close it.
 */
#include "app_window.h"
#include "boxes.h"
#include "commands.h"
#include "controls.h"
#include "resources/layouts.h"

namespace e2e {

namespace {

constexpr int kCustomRepeat = 3;
// Layout names of the seven day check boxes in the dialog's layout.
constexpr const wchar_t* kDayBoxes[] = {L"z1", L"z2", L"z3", L"z4", L"z5", L"z6", L"z7"};

}  // namespace

void customDays(Report& report, const std::vector<std::wstring>& days) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  const DWORD processId = processOf(window);
  selectItem(controlNamed(window, "重复方式"), kCustomRepeat);

  HWND dialog = waitForAppWindow(processId, L"自定义日期", 10000);
  if (!report.check(dialog != nullptr, L"picking 自定义 opens the dialog 自定义日期")) return;
  const vesmo::WindowLayout& layout = vesmo::customDaysDialogLayout();
  bool anyTicked = false;
  for (const wchar_t* day : kDayBoxes) {
    // One ticked box is enough to fail the check that they all start unticked.
    anyTicked = anyTicked || isChecked(controlIn(dialog, layout, day));
  }
  report.check(!anyTicked, L"all seven days start unticked");
  HWND done = controlIn(dialog, layout, L"按钮1");
  if (!report.check(done != nullptr, L"the dialog's 选好了 found")) return;

  // Posted, not sent, because this click opens a warning box that would hold a sent message until
  // the box closed.
  postNotification(done, BN_CLICKED);
  answerBox(report, processId, L"警告", L"你没有选择任何一天哦！", 10000);
  report.check(IsWindow(dialog) && IsWindowVisible(dialog),
               L"the dialog stays open after the refusal");

  for (const std::wstring& day : days) {
    HWND box = controlIn(dialog, layout, day);
    if (!report.check(box != nullptr, L"day box " + day + L" found")) return;
    // Only the tick state is set and no click is reported for the day boxes; the dialog sees them
    // when 选好了 is pressed.
    setChecked(box, true);
  }
  postNotification(done, BN_CLICKED);
  report.check(waitUntil([&] { return !IsWindow(dialog); }, 5000),
               L"选好了 with days ticked closes the dialog");
}

}  // namespace e2e
