#pragma once

#include "resource_ids.h"

namespace vesmo {

// The built-in voice clips, by their resource ids.
inline constexpr int kIntroClip = VESMO_INTRO_CLIP_ID;
constexpr int hourClip(int hour) { return VESMO_HOUR_CLIP_BASE + hour; }              // 0..23
constexpr int minuteClip(int minute) { return VESMO_MINUTE_CLIP_BASE + minute; }      // 1..59
constexpr int addressClip(int address) { return VESMO_ADDRESS_CLIP_BASE + address; }  // 1..7
constexpr int phraseClip(int phrase) { return VESMO_PHRASE_CLIP_BASE + phrase; }      // 1..7

}  // namespace vesmo
