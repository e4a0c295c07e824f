#pragma once

#include "app/program.h"

namespace vesmo {

// Starts the opening, hour, minute, address and phrase clips 0, 1000, 1700,
// 2300 and 3700 ms after it is entered, and returns right after the last.
void speakCurrentTime(Program& program);

}  // namespace vesmo
