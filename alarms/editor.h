#pragma once

#include "app/program.h"

namespace vesmo {

// Composing an alarm in the upper part of MainWindow and adding it to the list.
void onNewHourChanged(Program& program);
void onNewMinuteChanged(Program& program);
void onRepeatSelected(Program& program);
void onActionSelected(Program& program);
void onChooseMp3Clicked(Program& program);
void onAddAlarmClicked(Program& program);

}  // namespace vesmo
