#pragma once

#include "platform/http.h"

namespace vesmo::win {

// Each read runs on a thread of its own, which ends by itself: an abandoned
// read is left to its time-outs, never closed under it.
class WinHttp final : public Http {
 public:
  std::unique_ptr<HttpRead> startGet(std::string_view url) override;
};

}  // namespace vesmo::win
