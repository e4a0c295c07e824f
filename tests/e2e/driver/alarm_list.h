#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "report.h"

namespace e2e {

// The alarm list box against the lines of an alarm file (GBK).
bool listHolds(HWND list, const std::vector<std::string>& lines);
// One check for the count and one for each item.
void reportList(Report& report, HWND list, const std::vector<std::string>& lines);

}  // namespace e2e
