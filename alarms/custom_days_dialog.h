#pragma once

#include "app/program.h"

namespace vesmo {

// Opens CustomDaysDialog modally, without a parent, and returns once it is gone.
void runCustomDaysDialog(Program& program);
// "选好了": the checked days, Monday first, become newRepeat.
void onCustomDaysDone(Program& program, const Event& event);

}  // namespace vesmo
