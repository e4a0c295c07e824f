/*
 * Keeps simulated wall time as an offset from the scheduler's virtual clock. now() adds the
 * virtual ms that have passed, and setting the clock moves the offset so that virtual time runs on
 * from the new value.
 */
#include <cstdio>

#include "platform/sim/calendar.h"
#include "platform/sim/system_sim.h"

namespace vesmo::sim {

SimClock::SimClock(Scheduler& scheduler, EffectLog& effects, const DateTime& start)
    : Recorder(scheduler, effects), wallAtZero_(toEpochMs(start)) {}

DateTime SimClock::now() { return fromEpochMs(wallAtZero_ + scheduler_.now()); }

bool SimClock::setSystemClock(const DateTime& t) {
  // A refused setting records no effect and leaves the time as it was.
  if (refuse_ || !isValidDateTime(t)) return false;
  // Setting 08:00 after 5,000 virtual ms have passed stores 08:00 minus 5 s, so now() reads 08:00
  // at once.
  wallAtZero_ = toEpochMs(t) - scheduler_.now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  record({.kind = EffectKind::ClockSet, .text = text});
  return true;
}

}  // namespace vesmo::sim
