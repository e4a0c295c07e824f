#pragma once

#include <windows.h>

#include "platform/layout.h"

namespace vesmo::win {

// Layout pixels assume a 12-pixel font that can show Chinese.
inline constexpr FontSpec kDefaultFont{
    .height = -12, .weight = FW_NORMAL, .charset = GB2312_CHARSET};

// The font of a control: its own, or else the default, at `dpi`.
LOGFONTW controlFont(const FontSpec& own, int dpi);

}  // namespace vesmo::win
