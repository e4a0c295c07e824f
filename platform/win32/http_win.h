#pragma once

#include "platform/http.h"

namespace vesmo::win {

class WinHttp final : public Http {
 public:
  Bytes get(std::string_view url) override;
};

}  // namespace vesmo::win
