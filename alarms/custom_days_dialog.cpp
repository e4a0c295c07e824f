/*
 * Runs the modal dialog for choosing weekdays. On its button it joins the text of each checked
 * box, in z1 to z7 order, into newRepeat, which onAddAlarmClicked puts into the new line.
 */
#include "alarms/custom_days_dialog.h"

#include "app/bindings.h"
#include "resources/layouts.h"

namespace vesmo {
namespace {

constexpr std::string_view kDayBoxes[] = {"z1", "z2", "z3", "z4", "z5", "z6", "z7"};

constexpr Binding kBindings[] = {
    {"按钮1", EventKind::Clicked, bind<onCustomDaysDone>},
};

constexpr WindowBindings kTable{kBindings};

}  // namespace

void runCustomDaysDialog(Program& program) {
  Dispatcher dispatcher(program, kTable);
  program.platform.ui.runModalDialog(customDaysDialogLayout(), dispatcher);
}

void onCustomDaysDone(Program& program, const Event& event) {
  Ui& ui = program.platform.ui;
  Text days;
  for (std::string_view box : kDayBoxes) {
    if (ui.checked(event.window, box)) days += ui.text(event.window, box);
  }
  // With no day chosen, the dialog stays open and newRepeat keeps its earlier value.
  if (days.empty()) {
    ui.messageBox("你没有选择任何一天哦！", "警告", kIconError);
    return;
  }
  program.globals.newRepeat = days;
  ui.destroyWindow(event.window);
}

}  // namespace vesmo
