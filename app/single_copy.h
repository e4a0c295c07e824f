#pragma once

#include "app/program.h"

namespace vesmo {

// A start from the folder of a running copy shows that copy's window and ends
// at once, saving nothing; otherwise this run holds the folder and returns.
void endUnlessOnlyCopy(Program& program);

}  // namespace vesmo
