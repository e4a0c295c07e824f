#pragma once

#include "app/program.h"

namespace vesmo {

Text alarmFilePath(Program& program);
// Fills the alarm list from TimeList.ini, once, at start-up.
void loadAlarmList(Program& program);
// Puts the whole list in place of TimeList.ini in one step.
void saveAlarmList(Program& program);
// "删除所有项": empties the list and the file.
void onDeleteAllMenu(Program& program);

}  // namespace vesmo
