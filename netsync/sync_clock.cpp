#include "netsync/sync_clock.h"

#include "netsync/date_time_text.h"
#include "netsync/server_time.h"
#include "netsync/time_server.h"

namespace vesmo {
namespace {

// The whole read, name lookup and connect included: the HTTP client's own
// time-outs are not kept everywhere.
constexpr unsigned kReadTimeoutMs = 10000;
constexpr unsigned kNoticeMs = 5000;
constexpr std::string_view kFailureCaption = "错误！（5秒后自动关闭本信息框...）";

// Events go on meanwhile, the tray menu's among them. A read still under way
// at the time-out gives no bytes and is dropped.
Bytes readTimeServer(Program& program) {
  Platform& p = program.platform;
  program.timeSyncWaiting = true;
  const std::unique_ptr<HttpRead> read = p.http.startGet(timeServerUrl());
  p.ui.waitUntil([&read] { return read->ended(); }, kReadTimeoutMs);
  program.timeSyncWaiting = false;
  return read->body();
}

}  // namespace

void syncClockFromNetwork(Program& program) {
  // A second read would wait inside the first.
  if (program.timeSyncWaiting) return;
  Platform& p = program.platform;
  const Bytes reply = readTimeServer(program);
  const Text before = formatDateTime(p.clock.now());
  const std::optional<DateTime> time = serverTime(Text(reply.begin(), reply.end()));
  if (!time) {
    p.ui.showNotice("  很抱歉，因网络问题，无法正确对时！\r\n\r\n  请稍后重试...", kFailureCaption,
                    kIconWarning, kNoticeMs);
    return;
  }
  if (!p.clock.setSystemClock(*time)) {
    p.ui.showNotice(
        "  很抱歉，设置系统时间需要管理员权限，无法正确对时！\r\n\r\n  "
        "请以管理员身份运行本程序后重试...",
        kFailureCaption, kIconWarning, kNoticeMs);
    return;
  }
  const Text after = formatDateTime(p.clock.now());
  p.ui.showNotice("  已正确对时！\r\n\r\n  对时前：" + before + "\r\n  对时后：" + after,
                  "提示！（5秒后自动关闭本信息框...）", kIconInformation, kNoticeMs);
}

}  // namespace vesmo
