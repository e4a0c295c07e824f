#pragma once

#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace vesmo {

// The local date and time that a time server's reply begins with,
// "YYYY-MM-DD hh:mm:ss"; nothing for a reply that does not convert.
std::optional<DateTime> serverTime(std::string_view reply);

}  // namespace vesmo
