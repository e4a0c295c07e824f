#pragma once

#include <string_view>

#include "platform/text.h"

namespace vesmo {

// An alarm line cut at its first "时", its first "分" and its first four "-".
// A field whose mark is missing is empty, so no cut reaches outside the line.
struct AlarmFields {
  Text hour;
  Text minute;
  Text repeat;
  Text state;
  Text action;
  Text path;  // everything after the fourth "-", further "-" included
};

AlarmFields cutAlarmLine(std::string_view line);

}  // namespace vesmo
