#pragma once

#include "platform/platform.h"

namespace vesmo {

// Start-up, the message loop and the end; never returns.
void programEntry(Platform& platform);

}  // namespace vesmo
