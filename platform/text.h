#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vesmo {

// Texts are the system's own GBK bytes; positions are 1-based byte positions
// and a search that finds nothing yields -1.
using Text = std::string;
using Bytes = std::vector<std::uint8_t>;

int findText(std::string_view text, std::string_view sought, int from = 1);

// The last occurrence of a single-byte character that stands as a character of
// its own, never the trail byte of a double-byte one ("\" is a valid trail byte).
int findLastChar(std::string_view text, char c);

// The bytes from position `start` (1-based), at most `length` of them; a start
// or length outside the text is clamped, so the cut never reaches outside it.
Text cutText(std::string_view text, int start, int length);

Text replaceAll(std::string_view text, std::string_view sought, std::string_view replacement);
Text replaceFirst(std::string_view text, std::string_view sought, std::string_view replacement);

// Leading blanks, an optional sign, decimal digits and a fraction; anything
// else stops the number, and a text without digits gives 0.
double textToNumber(std::string_view text);

// Whole GBK characters: a lead byte 0x81..0xFE takes the byte after it.
bool isGbkLeadByte(unsigned char byte);

}  // namespace vesmo
