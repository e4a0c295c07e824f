/*
 * Implements Registry with the Win32 registry calls: writeString reports success, deleteValue
 * reports nothing.
 */
#pragma once

#include "platform/registry.h"

namespace vesmo::win {

class WinRegistry final : public Registry {
 public:
  bool writeString(RegistryRoot root, std::string_view key, std::string_view name,
                   std::string_view data) override;
  void deleteValue(RegistryRoot root, std::string_view key, std::string_view name) override;
};

}  // namespace vesmo::win
