/*
 * Handles the controls that compose a new alarm. The repeat and action choices wait in newRepeat
 * and newAction until the add button joins hour, minute, repeat, the state 启用 and action into one
 * list line. That line is appended to the list and the list is saved. Edits to the hour or minute
 * box enable the add button; each refusal and each addition disables it again.
 */
#include "alarms/editor.h"

#include "alarms/alarm_file.h"
#include "alarms/custom_days_dialog.h"

namespace vesmo {
namespace {

constexpr std::string_view kNoticeCaption = "提示！（3秒后自动关闭本信息框...）";
// Position of the custom-days entry in 重复方式. Choosing it opens the days dialog, which sets
// newRepeat itself.
constexpr int kCustomDays = 3;

struct ActionChoice {
  std::string_view word;    // with its "-" when a path follows
  std::string_view dialog;  // empty: no file to choose
};

// Indexed by the position chosen in 闹钟方式组合框, so its order has to follow that box's items.
constexpr ActionChoice kActions[] = {
    {"闹铃", ""},
    {"关机", ""},
    {"重启", ""},
    {"关闭APP-", "打开关闭app"},
    {"打开APP-", "打开关闭app"},
    {"打开文档-", "打开文档"},
};

void enableAddButton(Program& program) {
  program.platform.ui.setEnabled(program.mainWindow, "添加闹钟", true);
}

// The dialog keeps its earlier file when the chosen one cannot be kept as a
// GBK text: a path written with "?" would name no file.
Text chooseFile(Program& program, std::string_view dialog) {
  Ui& ui = program.platform.ui;
  const FileChoice choice = ui.runOpenFileDialog(program.mainWindow, dialog);
  if (choice.unusable) {
    ui.messageBox(
        "所选文件的路径中有本程序无法保存的字符，不能使用。\r\n\r\n"
        "请把文件改名或移到别的文件夹后再选。",
        "买糕的...", kIconError);
  }
  return choice.path;
}

void refuse(Program& program, std::string_view message) {
  Ui& ui = program.platform.ui;
  ui.beep();
  ui.messageBox(message, "买糕的...", kIconError);
  ui.setEnabled(program.mainWindow, "添加闹钟", false);
}

}  // namespace

void onNewHourChanged(Program& program) { enableAddButton(program); }

void onNewMinuteChanged(Program& program) { enableAddButton(program); }

void onRepeatSelected(Program& program) {
  if (program.platform.ui.currentIndex(program.mainWindow, "重复方式") == kCustomDays) {
    runCustomDaysDialog(program);
  }
}

void onActionSelected(Program& program) {
  Ui& ui = program.platform.ui;
  Globals& g = program.globals;
  const int index = ui.currentIndex(program.mainWindow, "闹钟方式组合框");
  // An index outside the table, such as -1 with nothing chosen, leaves newAction as it was, and
  // the notice shows that older value.
  if (index >= 0 && index < static_cast<int>(std::size(kActions))) {
    const ActionChoice& choice = kActions[index];
    g.newAction = Text(choice.word);
    // Example: 打开文档- followed by the chosen path puts the path after the line's fourth dash. A
    // cancelled dialog leaves only the word and its dash, so the path is empty.
    if (!choice.dialog.empty()) g.newAction += chooseFile(program, choice.dialog);
  }
  ui.showNotice("  你选择的闹钟方式为：\r\n\r\n  " + g.newAction, kNoticeCaption, kIconInformation,
                3000);
}

void onChooseMp3Clicked(Program& program) {
  program.platform.ui.setText(program.mainWindow, "音乐文件", chooseFile(program, "通用对话框1"));
}

void onAddAlarmClicked(Program& program) {
  Ui& ui = program.platform.ui;
  Globals& g = program.globals;
  const Text hour = ui.text(program.mainWindow, "编辑框1");
  if (hour.empty()) {
    refuse(program, "你没有选择时间啊？！逗我开心？？\r\n\r\n请先选择闹钟时间......");
    return;
  }
  const Text minute = ui.text(program.mainWindow, "编辑框2");
  if (minute.empty()) {
    refuse(program, "你没有选择分钟？！大爷您忘了？？\r\n\r\n请选择分钟......");
    return;
  }
  const int repeat = ui.currentIndex(program.mainWindow, "重复方式");
  // For custom days, newRepeat already holds the dialog's days; the box's item text is read only
  // for the other choices.
  if (repeat != kCustomDays) g.newRepeat = ui.itemText(program.mainWindow, "重复方式", repeat);

  // Example: hour 7, minute 30, 每天 and 闹铃 give 7时30分-每天-启用-闹铃, the layout cutAlarmLine cuts apart.
  ui.appendItem(program.mainWindow, "列表框1",
                hour + "时" + minute + "分-" + g.newRepeat + "-启用-" + g.newAction);
  ui.setText(program.mainWindow, "编辑框1", "");
  ui.setText(program.mainWindow, "编辑框2", "");
  ui.beep();
  // After the boxes are cleared: clearing them raises their change events.
  ui.setEnabled(program.mainWindow, "添加闹钟", false);
  saveAlarmList(program);
  ui.showNotice("  已成功添加闹钟！", kNoticeCaption, kIconInformation, 3000);
  // Cleared after the save so the next alarm does not inherit this one's repeat or action.
  g.newRepeat.clear();
  g.newAction.clear();
}

}  // namespace vesmo
