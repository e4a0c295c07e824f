#pragma once

#include <vector>

#include "platform/text.h"

namespace vesmo {

// The lines of the alarm file. CR LF ends a line; so does a lone CR or LF of
// a hand-edited file. A last line without a line end is a line all the same.
std::vector<Text> splitAlarmFile(const Bytes& bytes);

// Every line followed by CR LF, then each "\r\n\r\n" replaced by "\r\n" in one
// pass from left to right, so a run of line ends only halves at each save.
Bytes composeAlarmFile(const std::vector<Text>& lines);

}  // namespace vesmo
