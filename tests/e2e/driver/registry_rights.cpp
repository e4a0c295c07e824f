/*
 * Rewrites the access list of the machine-wide Run key for Everyone. With refuse set, a deny of
 * setting values and creating subkeys is placed before a full grant; otherwise only the full grant
 * remains. The list is marked protected, so no entries are inherited from the parent key.
 */
#include <windows.h>
// aclapi.h needs the types of windows.h.
#include <aclapi.h>

#include "commands.h"

namespace e2e {

void refuseMachineRunKey(Report& report, bool refuse) {
  HKEY key = nullptr;
  LONG opened = RegOpenKeyExW(
      HKEY_LOCAL_MACHINE, L"software\\microsoft\\windows\\CurrentVersion\\Run", 0, WRITE_DAC, &key);
  if (!report.check(opened == ERROR_SUCCESS, L"the machine's Run key opens for its rights")) return;
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
  // A deny entry stands before the grant, as a key that refuses a user
  // without administrator rights is read.
  EXPLICIT_ACCESSW entries[2] = {};
  entries[0].grfAccessPermissions = KEY_SET_VALUE | KEY_CREATE_SUB_KEY;
  entries[0].grfAccessMode = DENY_ACCESS;
  entries[1].grfAccessPermissions = KEY_ALL_ACCESS;
  entries[1].grfAccessMode = SET_ACCESS;
  for (EXPLICIT_ACCESSW& entry : entries) {
    entry.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    entry.Trustee.ptstrName = static_cast<LPWSTR>(everyone);
  }
  PACL acl = nullptr;
  // Without refuse, only the second entry is passed, leaving Everyone with the grant alone.
  DWORD result = refuse ? SetEntriesInAclW(2, entries, nullptr, &acl)
                        : SetEntriesInAclW(1, entries + 1, nullptr, &acl);
  if (result == ERROR_SUCCESS) {
    result = SetSecurityInfo(key, SE_REGISTRY_KEY,
                             DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                             nullptr, nullptr, acl, nullptr);
  }
  // The access list is freed whether or not SetEntriesInAclW succeeded.
  LocalFree(acl);
  FreeSid(everyone);
  RegCloseKey(key);
  report.check(result == ERROR_SUCCESS, refuse ? L"the machine's Run key refuses changes"
                                               : L"the machine's Run key takes changes again");
}

}  // namespace e2e
