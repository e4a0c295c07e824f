// Stands in for the program an alarm starts: leaves its command line, in UTF-8,
// in marker.txt beside itself and ends.
#include <windows.h>

#include <string>

#include "tests/e2e/driver/text.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t self[MAX_PATH] = {};
  const std::wstring path(self, GetModuleFileNameW(nullptr, self, MAX_PATH));
  const std::wstring folder = path.substr(0, path.find_last_of(L'\\') + 1);
  const std::wstring marker = folder + L"marker.txt", partial = folder + L"marker.part";
  const std::string bytes = e2e::toUtf8(GetCommandLineW());

  // Renamed once whole, so that whoever waits for the marker never reads half of it.
  HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const bool whole = WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                     written == bytes.size();
  CloseHandle(file);
  return whole && MoveFileExW(partial.c_str(), marker.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
