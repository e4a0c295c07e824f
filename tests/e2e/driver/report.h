#pragma once

#include <string>

namespace e2e {

// Prints one "ok ..." or "FAIL ..." line per check and remembers any failure.
class Report {
 public:
  bool check(bool passed, const std::wstring& what);
  void note(const std::wstring& what);
  int exitCode() const { return failed_ ? 1 : 0; }

 private:
  bool failed_ = false;
};

}  // namespace e2e
