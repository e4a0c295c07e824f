/*
 * Handles the list's pop-up menu and double click. A command deletes the selected line, or
 * switches its state word between 启用 and 暂停 by rewriting the line at the same index; either way
 * the list is then saved.
 */
#include "alarms/list_commands.h"

#include "alarms/alarm_file.h"

namespace vesmo {
namespace {

constexpr std::string_view kEnabled = "启用";
constexpr std::string_view kPaused = "暂停";

// The part of a line before its path: a path may hold either state word, and
// the user's program or document must stay the one chosen.
std::size_t pathStart(std::string_view line) {
  // Example: in 7时30分-每天-启用-打开APP-C:\启用\a.exe the fourth dash follows 打开APP, so the split falls
  // there and the 启用 in the folder name is left as it is.
  int dash = 0;
  for (int n = 0; n < 4; ++n) {
    dash = findText(line, "-", dash + 1);
    // With fewer than four dashes, the whole line counts as coming before the path.
    if (dash < 0) return line.size();
  }
  return static_cast<std::size_t>(dash);
}

void rewriteState(Program& program, int index, std::string_view oldWord, std::string_view newWord) {
  Ui& ui = program.platform.ui;
  const Text line = ui.itemText(program.mainWindow, "列表框1", index);
  const std::size_t split = pathStart(line);
  const Text rewritten =
      replaceAll(std::string_view(line).substr(0, split), oldWord, newWord) + line.substr(split);
  // Removing and then inserting at one index keeps the line's place in the list.
  ui.removeItem(program.mainWindow, "列表框1", index);
  ui.insertItem(program.mainWindow, "列表框1", index, rewritten);
  saveAlarmList(program);
}

// With no line selected the commands have nothing to act on.
int selectedLine(Program& program) {
  return program.platform.ui.currentIndex(program.mainWindow, "列表框1");
}

}  // namespace

void onAlarmListRightButton(Program& program) {
  program.platform.ui.popUpMenu(program.mainWindow, "菜单");
}

void onAlarmDoubleClicked(Program& program) {
  const int index = selectedLine(program);
  if (index < 0) return;
  const Text line = program.platform.ui.itemText(program.mainWindow, "列表框1", index);
  // Only the part before the path decides the current state, so a path holding 启用 cannot make a
  // paused line look enabled.
  const bool enabled = findText(std::string_view(line).substr(0, pathStart(line)), kEnabled) > 0;
  rewriteState(program, index, enabled ? kEnabled : kPaused, enabled ? kPaused : kEnabled);
}

void onDeleteCurrentMenu(Program& program) {
  const int index = selectedLine(program);
  if (index < 0) return;
  program.platform.ui.removeItem(program.mainWindow, "列表框1", index);
  saveAlarmList(program);
}

void onEnableAlarmMenu(Program& program) {
  const int index = selectedLine(program);
  if (index >= 0) rewriteState(program, index, kPaused, kEnabled);
}

void onPauseAlarmMenu(Program& program) {
  const int index = selectedLine(program);
  if (index >= 0) rewriteState(program, index, kEnabled, kPaused);
}

}  // namespace vesmo
