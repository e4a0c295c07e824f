#pragma once

#include "app/program.h"

namespace vesmo {

// Pops up the list menu at the mouse pointer; the menu acts on the selected line.
void onAlarmListRightButton(Program& program);

}  // namespace vesmo
