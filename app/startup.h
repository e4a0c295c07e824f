#pragma once

#include "app/program.h"

namespace vesmo {

void onMainWindowCreated(Program& program, const Event& event);
// The exit routine: every way the program ends runs it once.
void releaseGlobals(Program& program);

}  // namespace vesmo
