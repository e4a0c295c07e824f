/*
 * Encodes a code point as two halves, each a lead byte counted from 0x81 plus a decimal digit, and
 * decodes them back. The high half is the code point divided by 1260, and the low half is the
 * remainder.
 */
#include "platform/foreign_chars.h"

namespace vesmo {
namespace {

// Each half, a lead byte and a digit, counts 0 to 1259.
constexpr unsigned kHalfRange = 126 * 10;
constexpr char32_t kLastCodePoint = 0x10FFFF;

void appendHalf(Text& out, unsigned half) {
  // half/10 picks the lead byte and half%10 the digit: half 1259 gives 0x81+125 = 0xFE and '9'.
  out.push_back(static_cast<char>(0x81 + half / 10));
  out.push_back(static_cast<char>('0' + half % 10));
}

std::optional<unsigned> halfAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const char digit = text[at + 1];
  if (!isGbkLeadByte(lead) || digit < '0' || digit > '9') return std::nullopt;
  return (lead - 0x81u) * 10 + unsigned(digit - '0');
}

}  // namespace

Text foreignCharBytes(char32_t codePoint) {
  Text bytes;
  // Code point 246 gives high half 0, written as 0x81 '0', and low half 246, written as 0x81+24 =
  // 0x99 and '6'.
  appendHalf(bytes, unsigned(codePoint) / kHalfRange);
  appendHalf(bytes, unsigned(codePoint) % kHalfRange);
  return bytes;
}

std::optional<char32_t> foreignCharAt(std::string_view text, std::size_t at) {
  // Checked first, so halfAt never reads past the end of the text.
  if (at + kForeignCharLength > text.size()) return std::nullopt;
  const auto high = halfAt(text, at), low = halfAt(text, at + 2);
  if (!high || !low) return std::nullopt;
  const char32_t codePoint = *high * kHalfRange + *low;
  // Two halves can reach 1259*1260+1259 = 1,587,599, which is above the last code point, so larger
  // values are refused.
  if (codePoint > kLastCodePoint) return std::nullopt;
  return codePoint;
}

}  // namespace vesmo
