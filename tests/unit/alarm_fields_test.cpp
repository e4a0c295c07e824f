/*
 * Tests how cutAlarmLine splits a line into hour, minute, repeat, state, action and path at its 时
 * and 分 marks and its dashes. The cases cover whole lines, damaged lines and bytes that are not
 * text, and a further test checks that very long fields are kept whole.
 */
#include "alarms/alarm_fields.h"

#include <gtest/gtest.h>

namespace vesmo {
namespace {

// A line and the six fields it is expected to give.
struct Case {
  std::string line;
  AlarmFields fields;
};

TEST(AlarmFields, CutsAtTheFirstMarks) {
  const Case cases[] = {
      {"7时30分-每天-启用-闹铃", {"7", "30", "每天", "启用", "闹铃", ""}},
      {"6时45分-周一至周五-暂停-", {"6", "45", "周一至周五", "暂停", "", ""}},
      {"18时05分-周二周四-启用-打开文档-D:\\notes\\week-plan.txt",
       {"18", "05", "周二周四", "启用", "打开文档", "D:\\notes\\week-plan.txt"}},
      {"8时0分-每天-启用-打开APP-D:\\tools-a\\run.exe",
       {"8", "0", "每天", "启用", "打开APP", "D:\\tools-a\\run.exe"}},
      {"8时0分--启用-关闭APP-", {"8", "0", "", "启用", "关闭APP", ""}},
      // Damaged lines: a missing mark empties every field that starts after it.
      {"", {}},
      {"7时30分", {"7", "30", "", "", "", ""}},
      {"730分-每天-启用-闹铃", {"", "", "每天", "启用", "闹铃", ""}},
      {"7时30-每天-启用-闹铃", {"7", "", "每天", "启用", "闹铃", ""}},
      {"7时30分-每天-启用", {"7", "30", "每天", "", "", ""}},
      {"7时30分-每天", {"7", "30", "", "", "", ""}},
      {"分7时-a-b-c", {"分7", "", "a", "b", "c", ""}},
      {"\xFF\x81时\x81分-\x80-\xFE-\x81", {"\xFF\x81", "\x81", "\x80", "\xFE", "\x81", ""}},
  };
  for (const Case& c : cases) {
    // The trace names the line in any failure, so the failing case can be told apart from the
    // others.
    SCOPED_TRACE(c.line);
    const AlarmFields f = cutAlarmLine(c.line);
    EXPECT_EQ(f.hour, c.fields.hour);
    EXPECT_EQ(f.minute, c.fields.minute);
    EXPECT_EQ(f.repeat, c.fields.repeat);
    EXPECT_EQ(f.state, c.fields.state);
    EXPECT_EQ(f.action, c.fields.action);
    EXPECT_EQ(f.path, c.fields.path);
  }
}

TEST(AlarmFields, LongLinesStayWhole) {
  const std::string path(100'000, 'x');
  const AlarmFields f = cutAlarmLine("7时30分-每天-启用-打开APP-" + path);
  EXPECT_EQ(f.path, path);
  // A line of 100000 dashes has no 时 or 分. Its first four dashes end the four fields before the
  // path, so the path keeps the other 99996.
  EXPECT_EQ(cutAlarmLine(std::string(100'000, '-')).path, std::string(100'000 - 4, '-'));
}

}  // namespace
}  // namespace vesmo
