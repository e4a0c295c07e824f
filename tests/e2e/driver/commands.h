#pragma once

#include <string>

#include "report.h"

namespace e2e {

// Each command but the file ones waits for the app's main window, then checks
// what it names.
void checkLayout(Report& report);
void checkList(Report& report, const std::wstring& alarmFile);
void printWindowRect(Report& report);
void minimise(Report& report);
void trayShow(Report& report);
void closeYes(Report& report);
void checkAttributes(Report& report, const std::wstring& file);
// Needs no window: prepares a file as the app's saves leave it.
void makeHiddenSystem(Report& report, const std::wstring& file);

}  // namespace e2e
