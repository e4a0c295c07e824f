#include "report.h"

#include <cstdio>

#include "text.h"

namespace e2e {

namespace {

// One line each, in UTF-8 whatever the console: the runner reads a pipe on the
// Linux side. The breaks in the app's texts show as \r and \n.
void printLine(const std::wstring& line) {
  std::wstring shown;
  for (const wchar_t c : line) {
    shown += c == L'\r' ? L"\\r" : c == L'\n' ? L"\\n" : std::wstring(1, c);
  }
  const std::string bytes = toUtf8(shown) + "\n";
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

bool Report::check(bool passed, const std::wstring& what) {
  printLine((passed ? L"ok " : L"FAIL ") + what);
  failed_ = failed_ || !passed;
  return passed;
}

void Report::note(const std::wstring& what) { printLine(what); }

}  // namespace e2e
