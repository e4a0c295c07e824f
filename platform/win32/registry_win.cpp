/*
 * Writes a string value to, or deletes a value from, a key under HKEY_LOCAL_MACHINE or
 * HKEY_CURRENT_USER, turning each narrow argument into a wide one with toWide. Each key opened is
 * handed to a RegistryKey right after it opens.
 */
#include "platform/win32/registry_win.h"

#include <windows.h>

#include "platform/win32/gbk_win.h"
#include "platform/win32/handles_win.h"

namespace vesmo::win {
namespace {

// Any root other than LocalMachine maps to the current user's hive.
HKEY systemRoot(RegistryRoot root) {
  return root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

}  // namespace

bool WinRegistry::writeString(RegistryRoot root, std::string_view key, std::string_view name,
                              std::string_view data) {
  HKEY opened = nullptr;
  // RegCreateKeyExW makes the key if it is absent, so writing needs no key beforehand.
  if (RegCreateKeyExW(systemRoot(root), toWide(key).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &opened, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  RegistryKey owned(opened);
  const std::wstring value = toWide(data);
  // REG_SZ takes its size in bytes, terminating null included: a 5-character value gives (5 + 1) *
  // 2 = 12.
  const DWORD size = DWORD((value.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(opened, toWide(name).c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(value.c_str()), size) == ERROR_SUCCESS;
}

void WinRegistry::deleteValue(RegistryRoot root, std::string_view key, std::string_view name) {
  HKEY opened = nullptr;
  // A key that can't be opened, an absent one included, leaves nothing to delete, so the call ends
  // silently.
  if (RegOpenKeyExW(systemRoot(root), toWide(key).c_str(), 0, KEY_SET_VALUE, &opened) !=
      ERROR_SUCCESS) {
    return;
  }
  RegistryKey owned(opened);
  RegDeleteValueW(opened, toWide(name).c_str());
}

}  // namespace vesmo::win
