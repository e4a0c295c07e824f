#pragma once

#include <string_view>

#include "platform/text.h"

namespace vesmo {

class Http {
 public:
  virtual ~Http() = default;
  // The body of a plain HTTP GET; no bytes when the read fails.
  virtual Bytes get(std::string_view url) = 0;
};

}  // namespace vesmo
