#pragma once

#include "app/program.h"

namespace vesmo {

inline constexpr unsigned kVirtualKeyF8 = 0x77;
inline constexpr unsigned kVirtualKeyF9 = 0x78;

// F8 and F9 without modifier keys, reported to the label 标签3.
void registerHotKeys(Program& program);

}  // namespace vesmo
