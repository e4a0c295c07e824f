/*
 * A Clock backed by the Windows local time, which it can also set.
 */
#pragma once

#include "platform/clock.h"

namespace vesmo::win {

class WinClock final : public Clock {
 public:
  DateTime now() override;
  bool setSystemClock(const DateTime& local) override;
};

}  // namespace vesmo::win
