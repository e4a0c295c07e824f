/*
 * Converts between a DateTime and a millisecond count of local wall time. Years are shifted to
 * start in March, which puts the leap day at the end of the year. Eras of 400 years, each 146,097
 * days long, keep the arithmetic exact for negative years as well.
 */
#include "platform/sim/calendar.h"

namespace vesmo::sim {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  // Counting years from March puts 29 February last, so January and February belong to the
  // previous year.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Gives the day of the March-based year: for 15 March, m = 3 gives (153*0+2)/5 + 14 = 14.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y = 1969 gives era 4, yoe 369, doy 306 and doe 135,080, and 4*146097 + 135080
  // = 719468. Subtracting 719468 makes that date day 0.
  return era * 146097 + doe - 719468;
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

std::int64_t toEpochMs(const DateTime& t) {
  return daysFromCivil(t.year, t.month, t.day) * kDayMs +
         ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000;
}

DateTime fromEpochMs(std::int64_t ms) {
  std::int64_t days = ms / kDayMs;
  std::int64_t rest = ms % kDayMs;
  // Division truncates toward zero, so -1 ms gives days 0 and rest -1. Moving one day back gives
  // day -1 at 23:59:59.999.
  if (rest < 0) {
    rest += kDayMs;
    --days;
  }
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  DateTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
  t.hour = static_cast<int>(rest / 3'600'000);
  t.minute = static_cast<int>(rest / 60'000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  // The double modulo keeps negative day counts in range: day -1 gives (3%7+7)%7 = 3, which is
  // weekday 4, a Wednesday.
  t.weekday = static_cast<int>(((days + 4) % 7 + 7) % 7) + 1;  // 1970-01-01 was a Thursday
  return t;
}

bool isValidDateTime(const DateTime& t) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (t.year < 1601 || t.year > 30827 || t.month < 1 || t.month > 12) return false;
  // The 29th of February is added only in leap years.
  const int days = kDays[t.month - 1] + (t.month == 2 && isLeap(t.year));
  return t.day >= 1 && t.day <= days && t.hour >= 0 && t.hour < 24 && t.minute >= 0 &&
         t.minute < 60 && t.second >= 0 && t.second < 60;
}

}  // namespace vesmo::sim
