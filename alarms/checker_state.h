#pragma once

#include <map>

#include "platform/clock.h"
#include "platform/text.h"

namespace vesmo {

// What the checker remembers between passes: whether one is running, and
// which lines fired in the current clock minute, so a line rings once in it.
struct CheckerState {
  bool passRunning = false;
  bool passPending = false;
  DateTime firingMinute;
  std::map<Text, int> firedInMinute;  // line text -> how many such lines fired
};

}  // namespace vesmo
