#pragma once

#include <string_view>

namespace vesmo {

// Values under HKEY_LOCAL_MACHINE; results are not reported.
class Registry {
 public:
  virtual ~Registry() = default;
  virtual void writeString(std::string_view key, std::string_view name, std::string_view data) = 0;
  virtual void deleteValue(std::string_view key, std::string_view name) = 0;
};

}  // namespace vesmo
