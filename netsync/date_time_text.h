#pragma once

#include <optional>
#include <string_view>

#include "platform/clock.h"
#include "platform/text.h"

namespace vesmo {

// "YYYY-MM-DD hh:mm:ss", the form the sync reports the clock in.
Text formatDateTime(const DateTime& t);

// "YYYY年M月D日h时m分", each field of one or two digits but the year's four,
// seconds zero; whatever follows "分" is left aside. Nothing for any other
// text, nor for a time that the system clock cannot show (30 February, 25时).
std::optional<DateTime> parseChineseDateTime(std::string_view text);

}  // namespace vesmo
