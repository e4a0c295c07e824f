#include "platform/win32/files_win.h"

#include <windows.h>

#include <string>

#include "platform/win32/gbk_win.h"
#include "platform/win32/handles_win.h"

namespace vesmo::win {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;
constexpr DWORD kBlockingMoveAttributes =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

bool writeNewFile(const std::wstring& path, const Bytes& bytes) {
  // A temp file left behind by an interrupted save may carry any attributes.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  DWORD written = 0;
  const bool allWritten = bytes.empty() || (WriteFile(file.get(), bytes.data(), DWORD(bytes.size()),
                                                      &written, nullptr) &&
                                            written == bytes.size());
  return allWritten && FlushFileBuffers(file.get());
}

bool moveOver(const std::wstring& from, const std::wstring& to) {
  constexpr DWORD kFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  if (MoveFileExW(from.c_str(), to.c_str(), kFlags)) return true;
  // Some systems refuse to replace a read-only, hidden or system file; the
  // target stays in place while its attributes are eased for the retry.
  const DWORD old = GetFileAttributesW(to.c_str());
  if (old == INVALID_FILE_ATTRIBUTES || !(old & kBlockingMoveAttributes)) return false;
  if (!SetFileAttributesW(to.c_str(), old & ~kBlockingMoveAttributes)) return false;
  if (MoveFileExW(from.c_str(), to.c_str(), kFlags)) return true;
  SetFileAttributesW(to.c_str(), old);
  return false;
}

}  // namespace

bool WinFiles::exists(std::string_view path) {
  return GetFileAttributesW(toWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::optional<Bytes> WinFiles::readAll(std::string_view path) {
  FileHandle file(CreateFileW(toWide(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.get(), &size) || size.HighPart != 0) return std::nullopt;
  Bytes bytes(size.LowPart);
  DWORD total = 0;
  while (total < bytes.size()) {
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data() + total, DWORD(bytes.size()) - total, &read, nullptr)) {
      return std::nullopt;
    }
    if (read == 0) break;
    total += read;
  }
  bytes.resize(total);
  return bytes;
}

bool WinFiles::replaceWhole(std::string_view path, const Bytes& bytes, unsigned attributes) {
  const std::wstring target = toWide(path);
  const std::wstring temp = target + L".new";
  const DWORD finalAttributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
  // The new file carries its attributes before it takes the old one's place.
  const bool replaced = writeNewFile(temp, bytes) &&
                        SetFileAttributesW(temp.c_str(), finalAttributes) && moveOver(temp, target);
  if (!replaced) {
    SetFileAttributesW(temp.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(temp.c_str());
  }
  return replaced;
}

void WinFiles::makeEmpty(std::string_view path) {
  // OPEN_ALWAYS, unlike CREATE_ALWAYS, accepts hidden and system files as they are.
  FileHandle file(CreateFileW(toWide(path).c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return;
  SetFilePointer(file.get(), 0, nullptr, FILE_BEGIN);
  SetEndOfFile(file.get());
}

bool WinFiles::moveAside(std::string_view path, std::string_view to) {
  const std::wstring target = toWide(to);
  // Without MOVEFILE_REPLACE_EXISTING an existing `to` is refused.
  if (!MoveFileExW(toWide(path).c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return false;
  SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
  return true;
}

}  // namespace vesmo::win
