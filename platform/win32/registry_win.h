#pragma once

#include "platform/registry.h"

namespace vesmo::win {

class WinRegistry final : public Registry {
 public:
  void writeString(std::string_view key, std::string_view name, std::string_view data) override;
  void deleteValue(std::string_view key, std::string_view name) override;
};

}  // namespace vesmo::win
