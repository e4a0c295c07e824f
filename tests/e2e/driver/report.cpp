#include "report.h"

#include <cstdio>

#include "text.h"

namespace e2e {

namespace {

// UTF-8 whatever the console: the runner reads a pipe on the Linux side.
void printLine(const std::wstring& line) {
  const std::string bytes = toUtf8(line) + "\n";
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
