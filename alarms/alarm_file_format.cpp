/*
 * Turns the alarm file's bytes into lines and lines back into bytes, one byte per char, with no
 * change of encoding.
 */
#include "alarms/alarm_file_format.h"

namespace vesmo {

std::vector<Text> splitAlarmFile(const Bytes& bytes) {
  std::vector<Text> lines;
  Text line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = static_cast<char>(bytes[i]);
    if (c != '\r' && c != '\n') {
      line.push_back(c);
      continue;
    }
    // CR followed by LF is one line end; without this skip the LF would end a second, empty line.
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

Bytes composeAlarmFile(const std::vector<Text>& lines) {
  Text joined;
  for (const Text& line : lines) joined.append(line).append("\r\n");
  // Example: lines "a", "", "b" join to a CR LF CR LF b CR LF, which this pass collapses to a CR
  // LF b CR LF, so the empty line is gone.
  const Text collapsed = replaceAll(joined, "\r\n\r\n", "\r\n");
  return Bytes(collapsed.begin(), collapsed.end());
}

}  // namespace vesmo
