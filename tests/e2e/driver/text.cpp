/*
 * Text helpers for the driver. One turns UTF-16 into UTF-8 bytes. The other reads an alarm file
 * and splits it into lines the way the app does.
 */
#include "text.h"

#include <windows.h>

#include <cstdio>

namespace e2e {

std::string toUtf8(const std::wstring& text) {
  if (text.empty()) return {};
  // This first call only measures the UTF-8 byte count. The second call fills a buffer of exactly
  // that size.
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr,
                      nullptr);
  return bytes;
}

std::vector<std::string> readAlarmFileLines(const std::wstring& path) {
  std::string content;
  if (FILE* file = _wfopen(path.c_str(), L"rb")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) content.append(buffer, n);
    std::fclose(file);
  }
  std::vector<std::string> lines;
  for (size_t start = 0; start < content.size();) {
    const size_t end = content.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(content.substr(start));
      break;
    }
    lines.push_back(content.substr(start, end - start));
    // For "a\r\nb\r\n" the lines are "a" and "b". After the final CR LF, start equals the size, so
    // the loop ends without adding an empty item.
    start = end + 2;
  }
  return lines;
}

}  // namespace e2e
