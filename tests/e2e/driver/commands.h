#pragma once

#include <windows.h>

#include <string>
#include <vector>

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

// The alarm editor. Picks an action (the file, when given, goes through the
// open-file dialog) and checks the notice that names it.
void pickAction(Report& report, int index, const std::wstring& action, const std::wstring& file);
// Types the time, picks the repeat item unless `repeat` is -1, adds the alarm.
void addAlarm(Report& report, const std::wstring& hour, const std::wstring& minute, int repeat);
// 添加闹钟 with both boxes empty.
void addRefused(Report& report);
// Picks 自定义, tries the dialog with no day, then with these day boxes.
void customDays(Report& report, const std::vector<std::wstring>& days);
// Selects a line and gives a list menu command (by caption) or double-clicks
// it; the list must then hold the lines of the file.
void listCommand(Report& report, const std::wstring& command, int index,
                 const std::wstring& expectedFile);
// F8, then these radios and 选好了.
void chooseVoicePrompts(Report& report, const std::vector<std::wstring>& radios);
// F8, then 闭嘴 and 选好了.
void muteVoicePrompts(Report& report);
// F9; prints the hour and minute that the time spoken has.
void speakTime(Report& report);
void setAutostart(Report& report, bool on);
void about(Report& report);
// 网络对时 where no time server answers.
void netSyncFails(Report& report);
// 分 at 1, 选时 ticked, then the reminder's ring.
void intervalReminder(Report& report);
// 自定义日期 and 自定义语音提示 (F8) keep the main window disabled and behind
// them while open; F8 again brings the open one to the front.
void customDaysModal(Report& report);
void voiceDialogModal(Report& report);
// 自定义日期, then F8: each dialog disables the window behind it until it ends.
void nestedDialogs(Report& report);
// 最小化到托盘 on a window minimised to the tray already.
void minimiseToTrayAgain(Report& report);

}  // namespace e2e
