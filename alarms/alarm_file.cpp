/*
 * Fills the alarm list box from TimeList.ini in the program folder and writes the box back to that
 * file. A failed read sets alarmFileUnread. Every later write first goes through
 * moveUnreadAlarmFileAside, and the user is told when that moved the file.
 */
#include "alarms/alarm_file.h"

#include "alarms/alarm_file_format.h"
#include "alarms/unread_alarm_file.h"

namespace vesmo {

Text alarmFilePath(Program& program) {
  return program.platform.host.programFolder() + "\\TimeList.ini";
}

void loadAlarmList(Program& program) {
  Files& files = program.platform.files;
  const Text path = alarmFilePath(program);
  // With no file yet, the list stays empty and alarmFileUnread stays false, so the first save only
  // creates the file.
  if (!files.exists(path)) return;
  const std::optional<Bytes> bytes = files.readAll(path);
  if (!bytes) {
    program.alarmFileUnread = true;
    return;
  }
  program.platform.ui.appendItems(program.mainWindow, "列表框1", splitAlarmFile(*bytes));
}

void saveAlarmList(Program& program) {
  Text asidePath;
  // False means the unread file is still in place, and writing now would put the list over the
  // alarms it holds. So nothing is saved.
  if (!moveUnreadAlarmFileAside(program, asidePath)) return;
  Ui& ui = program.platform.ui;
  std::vector<Text> lines;
  const int count = ui.itemCount(program.mainWindow, "列表框1");
  for (int i = 0; i < count; ++i) lines.push_back(ui.itemText(program.mainWindow, "列表框1", i));
  // A failed write leaves the old file whole; nothing is reported.
  program.platform.files.replaceWhole(alarmFilePath(program), composeAlarmFile(lines),
                                      kAttributesHiddenSystem);
  if (!asidePath.empty()) tellWhereUnreadAlarmFileWent(program, asidePath);
}

void onDeleteAllMenu(Program& program) {
  program.platform.ui.clearItems(program.mainWindow, "列表框1");
  Text asidePath;
  if (!moveUnreadAlarmFileAside(program, asidePath)) return;
  program.platform.files.makeEmpty(alarmFilePath(program));
  if (!asidePath.empty()) tellWhereUnreadAlarmFileWent(program, asidePath);
}

}  // namespace vesmo
