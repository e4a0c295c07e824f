#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace vesmo::sim {

// Local wall time as milliseconds since 1970-01-01 00:00, no time zone.
std::int64_t toEpochMs(const DateTime& t);
DateTime fromEpochMs(std::int64_t ms);
bool isValidDateTime(const DateTime& t);

}  // namespace vesmo::sim
