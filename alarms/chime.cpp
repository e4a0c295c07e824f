#include "alarms/chime.h"

#include <cstdint>
#include <limits>

#include "alarms/ringing.h"

namespace vesmo {
namespace {

void startChimeTimer(Program& program) {
  program.platform.ui.setTimerPeriod(program.mainWindow, "整点半点", 31000);
}

void enableInterval(Program& program) {
  program.platform.ui.setEnabled(program.mainWindow, "选时", true);
}

void ringUnlessRinging(Program& program, bool& ringing) {
  if (ringing) return;
  ringing = true;
  ringAlarm(program);
  ringing = false;
}

// A minute holds one or two periods of the timer; the chime rings in the first.
void chimeIfDue(Program& program, std::string_view box, int minute) {
  if (!program.platform.ui.checked(program.mainWindow, box)) return;
  const DateTime now = program.platform.clock.now();
  if (now.minute != minute || sameMinute(now, program.lastChime)) return;
  program.lastChime = now;
  ringUnlessRinging(program, program.chimeRinging);
}

}  // namespace

void onHourChimeClicked(Program& program) { startChimeTimer(program); }

void onHalfHourChimeClicked(Program& program) { startChimeTimer(program); }

void checkChime(Program& program) {
  if (program.chimeRinging) return;
  Ui& ui = program.platform.ui;
  chimeIfDue(program, "整点", 0);
  chimeIfDue(program, "半点", 30);
  if (!ui.checked(program.mainWindow, "整点") && !ui.checked(program.mainWindow, "半点")) {
    ui.setTimerPeriod(program.mainWindow, "整点半点", 0);
  }
}

void onIntervalHoursChanged(Program& program) { enableInterval(program); }

void onIntervalMinutesChanged(Program& program) { enableInterval(program); }

void onIntervalClicked(Program& program) {
  Ui& ui = program.platform.ui;
  const double hours = textToNumber(ui.text(program.mainWindow, "时"));
  const double minutes = textToNumber(ui.text(program.mainWindow, "分"));
  const double period = (hours * 60.0 + minutes) * 60000.0;
  // Typed values beyond the spin bounds: a negative interval never rings, and
  // a longer one than a timer holds waits as long as it can.
  constexpr std::int32_t kLongest = std::numeric_limits<std::int32_t>::max();
  std::int32_t ms = 0;
  if (period >= kLongest) {
    ms = kLongest;
  } else if (period > 0) {
    ms = static_cast<std::int32_t>(period);
  }
  if (!ui.checked(program.mainWindow, "选时")) ms = 0;
  ui.setTimerPeriod(program.mainWindow, "选时时钟", ms);
}

void onIntervalTick(Program& program) { ringUnlessRinging(program, program.intervalRinging); }

}  // namespace vesmo
