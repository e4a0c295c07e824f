#pragma once

#include "app/program.h"

namespace vesmo {

// The chime on the full and the half hour, and the interval reminder.
void onHourChimeClicked(Program& program);
void onHalfHourChimeClicked(Program& program);
void checkChime(Program& program);
void onIntervalHoursChanged(Program& program);
void onIntervalMinutesChanged(Program& program);
void onIntervalClicked(Program& program);
void onIntervalTick(Program& program);

}  // namespace vesmo
