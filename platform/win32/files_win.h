/*
 * Declares the Windows form of the Files interface, whose five overrides check for, read, replace
 * whole, empty and move aside a file named by a path.
 */
#pragma once

#include "platform/files.h"

namespace vesmo::win {

class WinFiles final : public Files {
 public:
  bool exists(std::string_view path) override;
  std::optional<Bytes> readAll(std::string_view path) override;
  bool replaceWhole(std::string_view path, const Bytes& bytes, unsigned attributes) override;
  void makeEmpty(std::string_view path) override;
  bool moveAside(std::string_view path, std::string_view to) override;
};

}  // namespace vesmo::win
