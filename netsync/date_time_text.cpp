#include "netsync/date_time_text.h"

#include <cctype>
#include <cstdio>

namespace vesmo {
namespace {

// Reads `minDigits` to `maxDigits` digits and then `unit`, moving past both.
bool readField(std::string_view& text, int minDigits, int maxDigits, std::string_view unit,
               int& value) {
  int digits = 0;
  value = 0;
  while (digits < maxDigits && digits < static_cast<int>(text.size()) &&
         std::isdigit(static_cast<unsigned char>(text[digits]))) {
    value = value * 10 + (text[digits++] - '0');
  }
  if (digits < minDigits || text.substr(digits, unit.size()) != unit) return false;
  text.remove_prefix(digits + unit.size());
  return true;
}

}  // namespace

Text formatDateTime(const DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

std::optional<DateTime> parseChineseDateTime(std::string_view text) {
  DateTime t;
  t.second = 0;
  if (readField(text, 4, 4, "年", t.year) && readField(text, 1, 2, "月", t.month) &&
      readField(text, 1, 2, "日", t.day) && readField(text, 1, 2, "时", t.hour) &&
      readField(text, 1, 2, "分", t.minute)) {
    return t;
  }
  return std::nullopt;
}

}  // namespace vesmo
