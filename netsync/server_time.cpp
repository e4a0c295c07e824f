#include "netsync/server_time.h"

#include <cctype>

#include "netsync/date_time_text.h"
#include "platform/text.h"

namespace vesmo {
namespace {

// The reply's first separators become the Chinese units, and the first 22
// bytes then end at the minutes.
Text minuteText(std::string_view reply) {
  Text text = replaceFirst(reply, "-", "年");
  text = replaceFirst(text, "-", "月");
  text = replaceFirst(text, " ", "日");
  text = replaceFirst(text, ":", "时");
  text = replaceFirst(text, ":", "分");
  return cutText(text, 1, 22);
}

// The one or two digits after the reply's second ":", the one that became
// "分"; 0 when none stand there.
int secondsOf(std::string_view reply) {
  const int minutes = findText(reply, ":", findText(reply, ":") + 1);
  int seconds = 0;
  for (int i = minutes; i < minutes + 2 && i < static_cast<int>(reply.size()) &&
                        std::isdigit(static_cast<unsigned char>(reply[i]));
       ++i) {
    seconds = seconds * 10 + (reply[i] - '0');
  }
  return seconds;
}

}  // namespace

std::optional<DateTime> serverTime(std::string_view reply) {
  std::optional<DateTime> time = parseChineseDateTime(minuteText(reply));
  if (!time) return std::nullopt;
  time->second = secondsOf(reply);
  if (time->second > 59) return std::nullopt;
  return time;
}

}  // namespace vesmo
