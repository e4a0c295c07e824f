#pragma once

#include <string>
#include <vector>

namespace e2e {

std::string toUtf8(const std::wstring& text);

// The lines of a file as the app loads them: split at CR LF, no empty item after
// a final CR LF, a last line without one still counts. Empty when unreadable.
std::vector<std::string> readAlarmFileLines(const std::wstring& path);

}  // namespace e2e
