#pragma once

#include <windows.h>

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
// Clicks the main window's check box of this name and checks that it is ticked.
void tick(Report& report, const std::wstring& checkBox);
// Waits for an alarm's ring notice, checks its text, lets it ring a while and
// presses OK.
void ringNotice(Report& report, DWORD timeoutMs);
void checkAttributes(Report& report, const std::wstring& file);
// Needs no window: prepares a file as the app's saves leave it.
void makeHiddenSystem(Report& report, const std::wstring& file);
// Needs no window: checks that Wine offers a sound output.
void checkSoundDevices(Report& report);

}  // namespace e2e
