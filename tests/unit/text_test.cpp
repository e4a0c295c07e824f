/*
 * Checks the byte-based text helpers. Positions count bytes from 1, with -1 for not found. Cuts
 * are clamped to the text, replacements do not rescan what they inserted, and numbers are read
 * from a leading numeric part, 0 if none.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace vesmo {
namespace {

TEST(Text, FindCountsBytesFromOne) {
  // Each Chinese character here takes two bytes: 7 is byte 1, 时 bytes 2-3 and 30 bytes 4-5, so 分
  // starts at 6.
  EXPECT_EQ(findText("7时30分-每天", "时"), 2);
  EXPECT_EQ(findText("7时30分-每天", "分"), 6);
  EXPECT_EQ(findText("a-b-c", "-", 3), 4);
  EXPECT_EQ(findText("abc", "-"), -1);
  EXPECT_EQ(findText("abc", "c", 9), -1);
}

TEST(Text, LastBackslashSkipsTrailBytesOfChineseCharacters) {
  // 0x5C, "\\", is also the trail byte of characters such as 0xF2 0x5C.
  const std::string path = "C:\\\xF2\x5C\\a.exe";
  EXPECT_EQ(findLastChar(path, '\\'), 6);
  EXPECT_EQ(findLastChar("\xF2\x5C", '\\'), -1);
  EXPECT_EQ(findLastChar("a.exe", '\\'), -1);
}

TEST(Text, CutNeverReachesOutsideTheText) {
  struct Case {
    int start, length;
    std::string expected;
  } cases[] = {{1, 3, "abc"}, {2, 2, "bc"}, {0, 2, "a"}, {-5, 100, "abcd"},
               {3, 0, ""},    {3, -4, ""},  {9, 2, ""},  {4, 9, "d"}};
  for (const Case& c : cases) {
    EXPECT_EQ(cutText("abcd", c.start, c.length), c.expected) << c.start << "," << c.length;
  }
}

TEST(Text, ReplaceAllGoesOnAfterEachReplacement) {
  // The first two pairs become one, and the search resumes after the inserted text. That leaves
  // two \r\n pairs, not one.
  EXPECT_EQ(replaceAll("\r\n\r\n\r\n", "\r\n\r\n", "\r\n"), "\r\n\r\n");
  EXPECT_EQ(replaceAll("启用-启用", "启用", "暂停"), "暂停-暂停");
  EXPECT_EQ(replaceFirst("2024-03-15", "-", "年"), "2024年03-15");
  EXPECT_EQ(replaceFirst("abc", "-", "年"), "abc");
}

TEST(Text, NumbersFromText) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"07", 7},  {"7", 7}, {"24", 24}, {" 5", 5},   {"1.5", 1.5},
               {"-3", -3}, {"", 0},  {"x", 0},   {"12ab", 12}};
  for (const Case& c : cases) EXPECT_EQ(textToNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace vesmo
