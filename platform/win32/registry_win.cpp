#include "platform/win32/registry_win.h"

#include <windows.h>

#include "platform/win32/gbk_win.h"
#include "platform/win32/handles_win.h"

namespace vesmo::win {

void WinRegistry::writeString(std::string_view key, std::string_view name, std::string_view data) {
  HKEY opened = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, toWide(key).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                      nullptr, &opened, nullptr) != ERROR_SUCCESS) {
    return;
  }
  RegistryKey owned(opened);
  const std::wstring value = toWide(data);
  const DWORD size = DWORD((value.size() + 1) * sizeof(wchar_t));
  RegSetValueExW(opened, toWide(name).c_str(), 0, REG_SZ,
                 reinterpret_cast<const BYTE*>(value.c_str()), size);
}

void WinRegistry::deleteValue(std::string_view key, std::string_view name) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, toWide(key).c_str(), 0, KEY_SET_VALUE, &opened) !=
      ERROR_SUCCESS) {
    return;
  }
  RegistryKey owned(opened);
  RegDeleteValueW(opened, toWide(name).c_str());
}

}  // namespace vesmo::win
