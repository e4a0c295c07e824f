#pragma once

#include <string_view>

namespace vesmo {

// The URL that "网络对时" reads. Each program built from this logic names its
// own (cmake/time_server.cmake), so a test build can ask a server of its own.
std::string_view timeServerUrl();

}  // namespace vesmo
