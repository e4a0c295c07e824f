#include "netsync/sync_clock.h"

#include "netsync/date_time_text.h"

namespace vesmo {
namespace {

// The reply begins "YYYY-MM-DD hh:mm:ss"; its first separators become the
// Chinese units, and the first 22 bytes then end at the minutes.
Text withChineseUnits(const Bytes& reply) {
  Text text(reply.begin(), reply.end());
  text = replaceFirst(text, "-", "年");
  text = replaceFirst(text, "-", "月");
  text = replaceFirst(text, " ", "日");
  text = replaceFirst(text, ":", "时");
  text = replaceFirst(text, ":", "分");
  return cutText(text, 1, 22);
}

}  // namespace

void syncClockFromNetwork(Program& program) {
  Platform& p = program.platform;
  const Text serverTime = withChineseUnits(p.http.get(kTimeServerUrl));
  const Text before = formatDateTime(p.clock.now());
  const std::optional<DateTime> time = parseChineseDateTime(serverTime);
  if (!time || !p.clock.setSystemClock(*time)) {
    p.ui.showNotice("  很抱歉，因网络问题，无法正确对时！\r\n\r\n  请稍后重试...",
                    "错误！（5秒后自动关闭本信息框...）", kIconWarning, 5000);
    return;
  }
  const Text after = formatDateTime(p.clock.now());
  p.ui.showNotice("  已正确对时！\r\n\r\n  对时前：" + before + "\r\n  对时后：" + after,
                  "提示！（5秒后自动关闭本信息框...）", kIconInformation, 5000);
}

}  // namespace vesmo
