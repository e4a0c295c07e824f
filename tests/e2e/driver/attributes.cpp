/*
 * Checks and sets the hidden and system attribute bits of a file, recording each outcome in the
 * report; the check stops at a missing file, so the attribute text is only built from real
 * attributes.
 */
#include <windows.h>

#include <cwchar>

#include "commands.h"

namespace e2e {

namespace {

constexpr DWORD kHiddenSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

}  // namespace

void checkAttributes(Report& report, const std::wstring& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (!report.check(attributes != INVALID_FILE_ATTRIBUTES, file + L" exists")) return;
  wchar_t found[16];
  swprintf(found, 16, L"0x%lx", attributes);
  // Both bits must be present, and other bits such as archive may be set as well.
  report.check((attributes & kHiddenSystem) == kHiddenSystem,
               file + L" is hidden and system (attributes " + found + L")");
}

void makeHiddenSystem(Report& report, const std::wstring& file) {
  // SetFileAttributesW replaces the whole set, so any other bit the file had, such as read-only,
  // is cleared.
  report.check(SetFileAttributesW(file.c_str(), kHiddenSystem), file + L" made hidden and system");
}

}  // namespace e2e
