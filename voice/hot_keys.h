#pragma once

#include "app/program.h"

namespace vesmo {

inline constexpr unsigned kVirtualKeyF8 = 0x77;
inline constexpr unsigned kVirtualKeyF9 = 0x78;

// F8 and F9 without modifier keys, reported to the label 标签3.
void registerHotKeys(Program& program);
// F9 speaks the time; F8 opens VoicePromptDialog.
void onHotKey(Program& program, const Event& event);

}  // namespace vesmo
