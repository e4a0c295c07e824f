#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "report.h"

namespace e2e {

// Each command but the file ones waits for the app's main window, then checks
// what it names.
// At `dpi`, which the display must have: places and sizes are the layout's
// scaled by it.
void checkLayout(Report& report, int dpi);
// At the display's DPI, every value of each spin box fits its edit, and each
// check box's caption fits beside its box.
void checkTextFit(Report& report);
// Brings the main window to the top and prints the screen rect of its control.
void printControlRect(Report& report, const std::wstring& control);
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
// The same with a file whose path GBK cannot hold: the action names it with
// the short form of each name GBK cannot hold, which it prints as "short PATH".
void pickFileByShortPath(Report& report, int index, const std::wstring& prefix,
                         const std::wstring& file);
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
// Selects a line, gives a list menu command and prints how long the app took.
void timeListCommand(Report& report, const std::wstring& command, int index);
// F8, then these radios and 选好了.
void chooseVoicePrompts(Report& report, const std::vector<std::wstring>& radios);
// F8, then 闭嘴 and 选好了.
void muteVoicePrompts(Report& report);
// F9; prints the hour and minute that the time spoken has.
void speakTime(Report& report);
void setAutostart(Report& report, bool on);
// Needs no window: denies every user changes to HKLM's Run key, or grants them.
void refuseMachineRunKey(Report& report, bool refuse);
void about(Report& report);
// 网络对时 where no time server answers, or its reply does not convert.
void netSyncFails(Report& report);
// 网络对时 answered with a time that the system refuses to take.
void netSyncRefused(Report& report);
// 网络对时 with a server that never answers: the window answers and repaints
// all along, a second 网络对时 meanwhile, the failure notice within 15 s.
void netSyncHangs(Report& report);
// 网络对时 answered with the current time: the clock before and after.
void netSyncSucceeds(Report& report);
// 分 at 1, 选时 ticked, then the reminder's ring.
void intervalReminder(Report& report);
// 分 at 0.05, shorter than the notice: for a minute, one reminder notice at a
// time, the next after each has closed, and the app alive.
void shortInterval(Report& report);

// Holds FILE open with no sharing, starts the app beside it, and lets go of the
// file a few seconds after the app's window shows with an empty list.
void startHoldingFile(Report& report, const std::wstring& file);
// Yes to the exit, then the notice that names the aside file, then the end.
void exitKeepsUnreadFileAside(Report& report, const std::wstring& asideName);
// Exactly one app runs from the driver's folder, its main window shown.
void checkOneCopy(Report& report);

// 自定义日期 and 自定义语音提示 (F8) keep the main window disabled and behind
// them while open; F8 again brings the open one to the front.
void customDaysModal(Report& report);
void voiceDialogModal(Report& report);
// 自定义日期, then F8: each dialog disables the window behind it until it ends.
void nestedDialogs(Report& report);
// 最小化到托盘 on a window minimised to the tray already.
void minimiseToTrayAgain(Report& report);

}  // namespace e2e
