#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/text.h"

namespace vesmo {

// A character that GBK lacks, as the system's own paths may hold (a folder
// named Jörg or 한글), travels in a text as four bytes: lead byte, digit, lead
// byte, digit, the shape of GB18030's four-byte characters, which GBK never
// uses. The GBK helpers keep them whole as two double-byte characters, and no
// byte of them is "\". Only the backend reads them back.
inline constexpr std::size_t kForeignCharLength = 4;

Text foreignCharBytes(char32_t codePoint);

// The character whose four bytes start at byte `at` (0-based), if any do.
std::optional<char32_t> foreignCharAt(std::string_view text, std::size_t at);

}  // namespace vesmo
