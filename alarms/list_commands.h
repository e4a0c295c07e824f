#pragma once

#include "app/program.h"

namespace vesmo {

// Pops up the list menu at the mouse pointer; the menu acts on the selected line.
void onAlarmListRightButton(Program& program);
void onAlarmDoubleClicked(Program& program);
void onDeleteCurrentMenu(Program& program);
void onEnableAlarmMenu(Program& program);
void onPauseAlarmMenu(Program& program);

}  // namespace vesmo
