/*
 * Formats a DateTime as fixed-width digits and parses the Chinese date form field by field.
 * readField consumes digits and their unit from the front of the view, and onTheClock then rejects
 * dates the system clock cannot hold.
 */
#include "netsync/date_time_text.h"

#include <cctype>
#include <cstdio>

namespace vesmo {
namespace {

// The system clock counts from 1601.
constexpr int kFirstClockYear = 1601;

// Reads `minDigits` to `maxDigits` digits and then `unit`, moving past both.
bool readField(std::string_view& text, int minDigits, int maxDigits, std::string_view unit,
               int& value) {
  int digits = 0;
  value = 0;
  // Reading stops at maxDigits even when more digits follow. With at most 2 digits, "123月" reads
  // 12 and then fails the unit check on "3月".
  while (digits < maxDigits && digits < static_cast<int>(text.size()) &&
         std::isdigit(static_cast<unsigned char>(text[digits]))) {
    value = value * 10 + (text[digits++] - '0');
  }
  // substr clamps at the end of the text, so a unit that is cut short compares unequal instead of
  // reading past the end.
  if (digits < minDigits || text.substr(digits, unit.size()) != unit) return false;
  text.remove_prefix(digits + unit.size());
  return true;
}

bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool onTheClock(const DateTime& t) {
  // February is given 29 days here, and the leap test rejects the 29th in other years: 2023年2月29日
  // fails, while 2024年2月29日 passes.
  constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (t.year < kFirstClockYear || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > kMonthDays[t.month - 1] || (t.month == 2 && t.day == 29 && !isLeapYear(t.year))) {
    return false;
  }
  // Hours and minutes are never negative, since readField builds them only from digits.
  return t.hour <= 23 && t.minute <= 59;
}

}  // namespace

Text formatDateTime(const DateTime& t) {
  char text[32];
  // The 32-byte buffer holds the 19 characters of a four-digit year; snprintf cuts off any wider
  // text.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

std::optional<DateTime> parseChineseDateTime(std::string_view text) {
  DateTime t;
  // The text carries no seconds, so they start at zero and weekday keeps its default.
  t.second = 0;
  if (readField(text, 4, 4, "年", t.year) && readField(text, 1, 2, "月", t.month) &&
      readField(text, 1, 2, "日", t.day) && readField(text, 1, 2, "时", t.hour) &&
      readField(text, 1, 2, "分", t.minute) && onTheClock(t)) {
    return t;
  }
  return std::nullopt;
}

}  // namespace vesmo
