#pragma once

#include <string_view>

namespace vesmo {

enum class RegistryRoot { LocalMachine, CurrentUser };

// String values under a root's key.
class Registry {
 public:
  virtual ~Registry() = default;
  // True when the value holds the data afterwards; writing under the local
  // machine needs administrator rights.
  virtual bool writeString(RegistryRoot root, std::string_view key, std::string_view name,
                           std::string_view data) = 0;
  // A missing value, or one that may not be deleted, is left as it is.
  virtual void deleteValue(RegistryRoot root, std::string_view key, std::string_view name) = 0;
};

}  // namespace vesmo
