#include "alarms/checker.h"

#include <cctype>
#include <map>
#include <optional>

#include "alarms/alarm_fields.h"
#include "alarms/alarm_file.h"
#include "alarms/ringing.h"

namespace vesmo {
namespace {

struct DayName {
  int weekday;
  std::string_view name;
};

constexpr DayName kDayChain[] = {{2, "周一"}, {3, "周二"}, {4, "周三"}, {5, "周四"},
                                 {6, "周五"}, {7, "周六"}, {1, "周日"}};

// A text that does not begin with a number matches no hour or minute.
bool numberEquals(std::string_view text, int value) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos || !std::isdigit(static_cast<unsigned char>(text[first]))) {
    return false;
  }
  return textToNumber(text) == value;
}

bool repeatAdmits(const AlarmFields& fields, std::string_view line, int weekday) {
  if (fields.repeat == "每天") return true;
  if (fields.repeat == "周一至周五") return weekday != 7 && weekday != 1;
  // Day names count wherever they stand in the line.
  for (const DayName& day : kDayChain) {
    if (day.weekday == weekday) return findText(line, day.name) > 0;
  }
  return false;
}

// The memory holds the current clock minute only: a reading in any other
// minute empties it, so a clock set back rings the line again.
void forgetOtherMinutes(CheckerState& state, std::map<Text, int>& reached, const DateTime& now) {
  if (sameMinute(state.firingMinute, now)) return;
  state.firingMinute = now;
  state.firedInMinute.clear();
  reached.clear();
}

// Two passes can fall into one minute; identical lines are told apart by how
// many of them this pass has reached.
bool firedEarlierInMinute(CheckerState& state, std::map<Text, int>& reached, const Text& line) {
  if (++reached[line] <= state.firedInMinute[line]) return true;
  ++state.firedInMinute[line];
  return false;
}

void runPass(Program& program) {
  Ui& ui = program.platform.ui;
  Globals& g = program.globals;
  const int count = ui.itemCount(program.mainWindow, "列表框1");
  int removed = 0;
  std::map<Text, int> reached;
  for (int i = 1; i <= count; ++i) {
    const int index = i - 1 - removed;
    if (index >= ui.itemCount(program.mainWindow, "列表框1")) return;
    const Text line = ui.itemText(program.mainWindow, "列表框1", index);
    const AlarmFields fields = cutAlarmLine(line);
    g.firingPath = fields.path;
    g.firingAction = fields.action;

    // One reading per line: a notice of the line before may have held the pass.
    const DateTime now = program.platform.clock.now();
    forgetOtherMinutes(program.checker, reached, now);
    if (!numberEquals(fields.hour, now.hour) || !numberEquals(fields.minute, now.minute)) continue;
    if (fields.state == "暂停") continue;
    const bool once = fields.repeat == "只响一次";
    if (!once && !repeatAdmits(fields, line, now.weekday)) continue;
    // A once-only line leaves the list as it fires, so it needs no memory.
    if (!once && firedEarlierInMinute(program.checker, reached, line)) continue;

    if (once) {
      ui.removeItem(program.mainWindow, "列表框1", index);
      ++removed;
      // Saved at once, so a once-only alarm cannot come back at the next start.
      saveAlarmList(program);
    }
    ringAlarm(program);
    runAlarmAction(program);
  }
}

}  // namespace

void checkAlarms(Program& program) {
  CheckerState& state = program.checker;
  // The timer goes on inside a pass's notices; a pass asked for meanwhile runs
  // after it, so runAlarmAction always acts on the line just rung.
  if (state.passRunning) {
    state.passPending = true;
    return;
  }
  state.passRunning = true;
  do {
    state.passPending = false;
    runPass(program);
  } while (state.passPending);
  state.passRunning = false;
}

}  // namespace vesmo
