/*
 * Wraps system handles in a move-only owner, made for each kind by a traits type that names the
 * handle type, its empty value and its release call. Moving leaves the source empty. reset
 * releases the old value before storing the new one, and the destructor resets, so each handle is
 * released once. NullIsEmpty serves handles that are empty when null; FileTraits serves file
 * handles, which are empty at INVALID_HANDLE_VALUE.
 */
#pragma once

#include <windows.h>

#include <utility>

namespace vesmo::win {

// Owns one system object and hands it back to the system exactly once.
template <typename Traits>
class Owned {
 public:
  using Type = typename Traits::Type;

  Owned() = default;
  explicit Owned(Type value) : value_(value) {}
  Owned(Owned&& other) noexcept : value_(std::exchange(other.value_, Traits::empty())) {}
  Owned& operator=(Owned&& other) noexcept {
    if (this != &other) reset(std::exchange(other.value_, Traits::empty()));
    return *this;
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { reset(); }

  Type get() const { return value_; }
  explicit operator bool() const { return value_ != Traits::empty(); }
  void reset(Type value = Traits::empty()) {
    // The empty value is never passed to release, so a default-made or moved-from owner releases
    // nothing.
    if (value_ != Traits::empty()) Traits::release(value_);
    value_ = value;
  }

 private:
  Type value_ = Traits::empty();
};

template <typename T, auto Release>
struct NullIsEmpty {
  using Type = T;
  static T empty() { return nullptr; }
  static void release(T value) { Release(value); }
};

// CreateFile reports failure as INVALID_HANDLE_VALUE, not as null.
struct FileTraits {
  using Type = HANDLE;
  static HANDLE empty() { return INVALID_HANDLE_VALUE; }
  static void release(HANDLE handle) { CloseHandle(handle); }
};

inline void deleteGdiObject(HGDIOBJ object) { DeleteObject(object); }

using FileHandle = Owned<FileTraits>;
using KernelHandle = Owned<NullIsEmpty<HANDLE, CloseHandle>>;
using Font = Owned<NullIsEmpty<HFONT, deleteGdiObject>>;
using Bitmap = Owned<NullIsEmpty<HBITMAP, deleteGdiObject>>;
using Icon = Owned<NullIsEmpty<HICON, DestroyIcon>>;
using RegistryKey = Owned<NullIsEmpty<HKEY, RegCloseKey>>;
using Menu = Owned<NullIsEmpty<HMENU, DestroyMenu>>;

}  // namespace vesmo::win
