#pragma once

#include "app/program.h"

namespace vesmo {

// Rings (or speaks the time), shows the ring notice, then stops every sound.
void ringAlarm(Program& program);
// Carries out firingAction on firingPath, then empties both. Shutting down or
// restarting ends the program.
void runAlarmAction(Program& program);

}  // namespace vesmo
