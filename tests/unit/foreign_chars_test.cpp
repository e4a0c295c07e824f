#include "platform/foreign_chars.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace vesmo {
namespace {

TEST(ForeignCharsTest, EveryCodePointComesBackAsLeadAndDigitPairs) {
  for (const char32_t codePoint : {U'\x80', U'ö', U'Æ', U'한', U'\xD800', U'😀', U'\x10FFFF'}) {
    const Text bytes = foreignCharBytes(codePoint);
    ASSERT_EQ(bytes.size(), kForeignCharLength);
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
      EXPECT_TRUE(isGbkLeadByte(static_cast<unsigned char>(bytes[i])));
      EXPECT_TRUE(bytes[i + 1] >= '0' && bytes[i + 1] <= '9');
    }
    EXPECT_EQ(foreignCharAt("x" + bytes, 1), codePoint);
  }
}

TEST(ForeignCharsTest, GbkTextAndOutOfRangeValuesAreNoForeignChar) {
  const struct {
    Text text;
    std::size_t at;
  } cases[] = {
      {"C:\\程序\\a.exe", 3},    // double-byte characters
      {"\x81\x30\x81", 0},       // cut short
      {"\xFE\x39\xFE\x39", 0},   // past the last code point
      {"1\x81\x30\x81\x30", 0},  // not at its first byte
      {"\x81\x30\x81\x30", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(foreignCharAt(c.text, c.at), std::nullopt) << c.text;
}

// The program's folder keeps such characters; the path helpers still find its
// last "\" and cut it there.
TEST(ForeignCharsTest, PathHelpersKeepThemWhole) {
  const Text folder = "C:\\Users\\J" + foreignCharBytes(U'ö') + "rg\\" + foreignCharBytes(U'한') +
                      foreignCharBytes(U'😀') + "闹钟";
  const Text path = folder + "\\VesmoClock.exe";
  const int slash = findLastChar(path, '\\');
  EXPECT_EQ(slash, static_cast<int>(folder.size()) + 1);
  EXPECT_EQ(cutText(path, 1, slash - 1), folder);
}

}  // namespace
}  // namespace vesmo
