#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// The app's texts are GBK bytes; windows answer in UTF-16.
std::wstring fromGbk(std::string_view gbk);
std::string toUtf8(const std::wstring& text);

// The lines of a file as the app loads them: split at CR LF, no empty item after
// a final CR LF, a last line without one still counts. Empty when unreadable.
std::vector<std::string> readAlarmFileLines(const std::wstring& path);

}  // namespace e2e
