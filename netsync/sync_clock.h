#pragma once

#include "app/program.h"

namespace vesmo {

// "网络对时": sets the clock from the time server and reports it before and
// after, or the failure.
void syncClockFromNetwork(Program& program);

}  // namespace vesmo
