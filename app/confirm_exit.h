#pragma once

#include "app/program.h"

namespace vesmo {

// The hint, the question, and on Yes the end; on No it returns.
void confirmExit(Program& program);
bool onMainWindowClosing(Program& program);
void onExitMenu(Program& program);

}  // namespace vesmo
