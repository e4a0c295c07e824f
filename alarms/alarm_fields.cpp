/*
 * Cuts one alarm line into its six fields by finding the marks with findText, whose positions
 * start at one and are zero or below when a mark is missing, and copying the spans between them
 * with cutText.
 */
#include "alarms/alarm_fields.h"

namespace vesmo {
namespace {

// A missing dash stops the chain, so every later dash also counts as missing.
int nextDash(std::string_view line, int previous) {
  return previous > 0 ? findText(line, "-", previous + 1) : -1;
}

}  // namespace

AlarmFields cutAlarmLine(std::string_view line) {
  const int length = static_cast<int>(line.size());
  const int hourMark = findText(line, "时");
  const int minuteMark = findText(line, "分");
  const int dash1 = findText(line, "-");
  const int dash2 = nextDash(line, dash1);
  const int dash3 = nextDash(line, dash2);
  const int dash4 = nextDash(line, dash3);

  AlarmFields f;
  if (hourMark > 0) {
    f.hour = cutText(line, 1, hourMark - 1);
    if (minuteMark > hourMark) f.minute = cutText(line, hourMark + 2, minuteMark - hourMark - 2);
  }
  if (dash2 > 0) f.repeat = cutText(line, dash1 + 1, dash2 - dash1 - 1);
  if (dash3 > 0) {
    f.state = cutText(line, dash2 + 1, dash3 - dash2 - 1);
    // Example: GBK "7时30分-每天-启用-闹铃" is 22 long with no fourth dash, so actionEnd is 23 and the
    // action runs 4 positions from 19, to the end.
    const int actionEnd = dash4 > 0 ? dash4 : length + 1;
    f.action = cutText(line, dash3 + 1, actionEnd - dash3 - 1);
  }
  if (dash4 > 0) f.path = cutText(line, dash4 + 1, length - dash4);
  return f;
}

}  // namespace vesmo
