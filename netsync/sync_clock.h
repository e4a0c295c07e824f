#pragma once

#include "app/program.h"

namespace vesmo {

inline constexpr std::string_view kTimeServerUrl = "http://cgi.im.qq.com/cgi-bin/cgi_svrtime";

// "网络对时": sets the clock from the time server and reports it before and
// after, or the failure.
void syncClockFromNetwork(Program& program);

}  // namespace vesmo
