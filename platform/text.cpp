/*
 * Byte-level text helpers for GBK strings, which work with 1-based positions and -1 for "not
 * found". Searches convert to and from the 0-based indexes of std::string_view, and the cut clamps
 * to the text's bounds. The last-character search steps over double-byte characters so that their
 * trail bytes are never matched.
 */
#include "platform/text.h"

#include <algorithm>
#include <cctype>

namespace vesmo {

// For example, findText("abcabc", "c", 4) searches from index 3, finds index 5, and returns 6. An
// empty sought text or a from below 1 gives -1.
int findText(std::string_view text, std::string_view sought, int from) {
  if (from < 1 || sought.empty()) return -1;
  const std::size_t at = text.find(sought, static_cast<std::size_t>(from - 1));
  return at == std::string_view::npos ? -1 : static_cast<int>(at) + 1;
}

bool isGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

int findLastChar(std::string_view text, char c) {
  int last = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == c) last = static_cast<int>(i) + 1;
    // The trail byte is skipped, so a trail byte equal to c is never taken for c.
    if (isGbkLeadByte(static_cast<unsigned char>(text[i]))) ++i;
  }
  return last;
}

Text cutText(std::string_view text, int start, int length) {
  const long long size = static_cast<long long>(text.size());
  // Example: start 0 and length 3 give first 0 and end 2, so only "ab" of "abcd" is returned. A
  // negative length gives an end below first, which is clamped up to first, so the result is
  // empty.
  long long first = std::max<long long>(start, 1) - 1;
  long long end = static_cast<long long>(start) - 1 + length;
  first = std::min(first, size);
  end = std::clamp(end, first, size);
  return Text(text.substr(first, end - first));
}

Text replaceAll(std::string_view text, std::string_view sought, std::string_view replacement) {
  if (sought.empty()) return Text(text);
  Text out;
  std::size_t from = 0;
  // The search resumes after each match, so sought text that appears inside the replacement is
  // never replaced again.
  for (std::size_t at; (at = text.find(sought, from)) != std::string_view::npos;
       from = at + sought.size()) {
    out.append(text.substr(from, at - from)).append(replacement);
  }
  out.append(text.substr(from));
  return out;
}

Text replaceFirst(std::string_view text, std::string_view sought, std::string_view replacement) {
  const std::size_t at = sought.empty() ? std::string_view::npos : text.find(sought);
  if (at == std::string_view::npos) return Text(text);
  Text out(text.substr(0, at));
  out.append(replacement).append(text.substr(at + sought.size()));
  return out;
}

// There is no exponent. " -1.5x" gives -1.5, and "abc" gives 0.
double textToNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  double sign = 1;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
  double value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
  }
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
      value += (text[i] - '0') * scale;
      scale /= 10;
    }
  }
  return sign * value;
}

}  // namespace vesmo
