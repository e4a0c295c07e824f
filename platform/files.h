#pragma once

#include <optional>
#include <string_view>

#include "platform/text.h"

namespace vesmo {

inline constexpr unsigned kAttributesHiddenSystem = 2 | 4;

// Paths are GBK texts with "\" between folders; those formed from the
// program's folder may carry characters GBK lacks (platform/foreign_chars.h).
class Files {
 public:
  virtual ~Files() = default;
  virtual bool exists(std::string_view path) = 0;
  // Nothing when the file cannot be opened or read.
  virtual std::optional<Bytes> readAll(std::string_view path) = 0;
  // Writes the bytes to a new file in the same folder and puts it in place of
  // `path` in one step, with `attributes`. At every instant `path` holds its
  // old content or the new one in full; on false it holds the old one.
  virtual bool replaceWhole(std::string_view path, const Bytes& bytes, unsigned attributes) = 0;
  // Leaves the file empty, whatever its attributes, and keeps them; a missing
  // file is created empty.
  virtual void makeEmpty(std::string_view path) = 0;
  // Renames the file to `to` in the same folder, without hidden or system, so
  // that the user finds it there; false when `to` exists or the file stays.
  virtual bool moveAside(std::string_view path, std::string_view to) = 0;
};

}  // namespace vesmo
