#include "alarms/unread_alarm_file.h"

#include <string>

#include "alarms/alarm_file.h"

namespace vesmo {
namespace {

// Enough names for every start that ever found the file held.
constexpr int kMostAsideNames = 1000;

Text asideName(Program& program, int number) {
  return program.platform.host.programFolder() + "\\TimeList-unread-" + std::to_string(number) +
         ".ini";
}

}  // namespace

bool moveUnreadAlarmFileAside(Program& program, Text& asidePath) {
  if (!program.alarmFileUnread) return true;
  Files& files = program.platform.files;
  const Text path = alarmFilePath(program);
  if (!files.exists(path)) {
    program.alarmFileUnread = false;
    return true;
  }
  for (int number = 1; number <= kMostAsideNames; ++number) {
    const Text candidate = asideName(program, number);
    if (files.exists(candidate)) continue;
    // Never over an earlier one: the move refuses a name that came meanwhile.
    if (!files.moveAside(path, candidate)) return false;
    program.alarmFileUnread = false;
    asidePath = candidate;
    return true;
  }
  return false;
}

void tellWhereUnreadAlarmFileWent(Program& program, const Text& asidePath) {
  program.platform.ui.showNotice(
      "  启动时未能读出闹钟文件 TimeList.ini，其中的闹钟没有载入。\r\n"
      "  原文件已原样保存为：\r\n  " +
          asidePath,
      "提示！（10秒后自动关闭本信息框...）", kIconWarning, 10000);
}

}  // namespace vesmo
