/*
 * Reads the local wall clock and sets it through Win32. Setting first checks every field, then
 * switches on the system-time privilege and only then calls SetLocalTime, whose result is the one
 * returned.
 */
#include "platform/win32/clock_win.h"

#include <windows.h>

#include "platform/win32/handles_win.h"

namespace vesmo::win {
namespace {

// Setting the clock needs a privilege that a process holds but has switched off.
void enableSystemTimePrivilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
    // A failure here is silent; SetLocalTime then reports whether the clock could be set.
    return;
  }
  KernelHandle owned(token);
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (LookupPrivilegeValueW(nullptr, SE_SYSTEMTIME_NAME, &privileges.Privileges[0].Luid)) {
    AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
  }
}

}  // namespace

DateTime WinClock::now() {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  // wDayOfWeek counts Sunday as 0, so the weekday here runs from 1 for Sunday to 7.
  return {.year = local.wYear,
          .month = local.wMonth,
          .day = local.wDay,
          .hour = local.wHour,
          .minute = local.wMinute,
          .second = local.wSecond,
          .weekday = local.wDayOfWeek + 1};
}

bool WinClock::setSystemClock(const DateTime& local) {
  SYSTEMTIME time{};
  time.wYear = WORD(local.year);
  time.wMonth = WORD(local.month);
  time.wDay = WORD(local.day);
  time.wHour = WORD(local.hour);
  time.wMinute = WORD(local.minute);
  time.wSecond = WORD(local.second);
  // The conversion refuses impossible dates before the clock is touched.
  FILETIME checked{};
  // The range checks come before the WORD casts matter: year -1 would wrap to 65535.
  // SystemTimeToFileTime then rejects dates such as 31 February that pass the field ranges.
  const bool possible = local.year >= 1601 && local.year <= 30827 && local.month >= 1 &&
                        local.month <= 12 && local.day >= 1 && local.day <= 31 && local.hour >= 0 &&
                        local.hour <= 23 && local.minute >= 0 && local.minute <= 59 &&
                        local.second >= 0 && local.second <= 59 &&
                        SystemTimeToFileTime(&time, &checked);
  if (!possible) return false;
  enableSystemTimePrivilege();
  return SetLocalTime(&time) != FALSE;
}

}  // namespace vesmo::win
