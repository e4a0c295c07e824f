// Works the running VesmoClock.exe through window messages, as a user would.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands.h"

namespace {

using Arguments = std::vector<std::wstring>;

// One row of the command table. wmain matches name against argv[1], while arguments is only
// printed by usage.
struct Command {
  const wchar_t* name;
  const char* arguments;
  // least and most are inclusive bounds on how many arguments may follow the command name.
  size_t least;
  size_t most;
  // Gets only the arguments after the name, already checked against least and most, so it can
  // index up to least - 1 without a size check.
  void (*run)(e2e::Report&, const Arguments&);
};

// _wtoi yields 0 for text that does not start with a number, so a mistyped INDEX selects item 0
// rather than failing.
int number(const std::wstring& text) { return _wtoi(text.c_str()); }
// Returns an empty string when the argument was left out; pick-action uses this to make FILE
// optional.
std::wstring optional(const Arguments& arguments, size_t index) {
  return index < arguments.size() ? arguments[index] : std::wstring();
}

// wmain searches the rows front to back and runs the first one whose name matches; usage lists
// them in the same order.
constexpr Command kCommands[] = {
    {L"check-layout", "[DPI]", 0, 1,
     [](e2e::Report& r, const Arguments& a) {
       // With no argument, 96 DPI is used, the display's unscaled 100% setting.
       e2e::checkLayout(r, a.empty() ? 96 : number(a[0]));
     }},
    {L"check-text-fit", "", 0, 0, [](e2e::Report& r, const Arguments&) { e2e::checkTextFit(r); }},
    {L"control-rect", "CONTROL", 1, 1,
     [](e2e::Report& r, const Arguments& a) { e2e::printControlRect(r, a[0]); }},
    {L"check-list", "FILE", 1, 1,
     [](e2e::Report& r, const Arguments& a) { e2e::checkList(r, a[0]); }},
    {L"window-rect", "", 0, 0, [](e2e::Report& r, const Arguments&) { e2e::printWindowRect(r); }},
    {L"minimise", "", 0, 0, [](e2e::Report& r, const Arguments&) { e2e::minimise(r); }},
    {L"tray-show", "", 0, 0, [](e2e::Report& r, const Arguments&) { e2e::trayShow(r); }},
    {L"close-yes", "", 0, 0, [](e2e::Report& r, const Arguments&) { e2e::closeYes(r); }},
    {L"tick", "CHECKBOX", 1, 1, [](e2e::Report& r, const Arguments& a) { e2e::tick(r, a[0]); }},
    {L"ring-notice", "SECONDS", 1, 1,
     [](e2e::Report& r, const Arguments& a) { e2e::ringNotice(r, DWORD(number(a[0])) * 1000); }},
    {L"attributes", "FILE", 1, 1,
     [](e2e::Report& r, const Arguments& a) { e2e::checkAttributes(r, a[0]); }},
    {L"hide", "FILE", 1, 1,
     [](e2e::Report& r, const Arguments& a) { e2e::makeHiddenSystem(r, a[0]); }},
    {L"sound-devices", "", 0, 0,
     [](e2e::Report& r, const Arguments&) { e2e::checkSoundDevices(r); }},
    {L"pick-action", "INDEX ACTION [FILE]", 2, 3,
     [](e2e::Report& r, const Arguments& a) {
       // FILE may be missing, in which case an empty string is passed on.
       e2e::pickAction(r, number(a[0]), a[1], optional(a, 2));
     }},
    {L"pick-short-file", "INDEX ACTION_PREFIX FILE", 3, 3,
     [](e2e::Report& r, const Arguments& a) {
       // All three arguments are present, because least and most are both 3.
       e2e::pickFileByShortPath(r, number(a[0]), a[1], a[2]);
     }},
    {L"add-alarm", "HOUR MINUTE [REPEAT_INDEX]", 2, 3,
     [](e2e::Report& r, const Arguments& a) {
       // Passes -1 when REPEAT_INDEX is left out.
       e2e::addAlarm(r, a[0], a[1], a.size() > 2 ? number(a[2]) : -1);
     }},
    {L"add-refused", "", 0, 0, [](e2e::Report& r, const Arguments&) { e2e::addRefused(r); }},
    {L"custom-days", "DAYBOX...", 1, 7,
     [](e2e::Report& r, const Arguments& a) { e2e::customDays(r, a); }},
    {L"list-command", "MENU_ITEM|double-click INDEX FILE", 3, 3,
     [](e2e::Report& r, const Arguments& a) { e2e::listCommand(r, a[0], number(a[1]), a[2]); }},
    {L"time-list-command", "MENU_ITEM INDEX", 2, 2,
     [](e2e::Report& r, const Arguments& a) { e2e::timeListCommand(r, a[0], number(a[1])); }},
    {L"voice-prompts", "RADIO...", 1, 2,
     [](e2e::Report& r, const Arguments& a) { e2e::chooseVoicePrompts(r, a); }},
    {L"voice-mute", "", 0, 0, [](e2e::Report& r, const Arguments&) { e2e::muteVoicePrompts(r); }},
    {L"speak", "", 0, 0, [](e2e::Report& r, const Arguments&) { e2e::speakTime(r); }},
    {L"autostart", "on|off", 1, 1,
     [](e2e::Report& r, const Arguments& a) { e2e::setAutostart(r, a[0] == L"on"); }},
    {L"refuse-machine-run", "on|off", 1, 1,
     [](e2e::Report& r, const Arguments& a) { e2e::refuseMachineRunKey(r, a[0] == L"on"); }},
    {L"about", "", 0, 0, [](e2e::Report& r, const Arguments&) { e2e::about(r); }},
    {L"net-sync-fails", "", 0, 0, [](e2e::Report& r, const Arguments&) { e2e::netSyncFails(r); }},
    {L"net-sync-refused", "", 0, 0,
     [](e2e::Report& r, const Arguments&) { e2e::netSyncRefused(r); }},
    {L"net-sync-hangs", "", 0, 0, [](e2e::Report& r, const Arguments&) { e2e::netSyncHangs(r); }},
    {L"net-sync-succeeds", "", 0, 0,
     [](e2e::Report& r, const Arguments&) { e2e::netSyncSucceeds(r); }},
    {L"interval-reminder", "", 0, 0,
     [](e2e::Report& r, const Arguments&) { e2e::intervalReminder(r); }},
    {L"short-interval", "", 0, 0, [](e2e::Report& r, const Arguments&) { e2e::shortInterval(r); }},
    {L"start-holding", "FILE", 1, 1,
     [](e2e::Report& r, const Arguments& a) { e2e::startHoldingFile(r, a[0]); }},
    {L"exit-keeps-aside", "ASIDE_NAME", 1, 1,
     [](e2e::Report& r, const Arguments& a) { e2e::exitKeepsUnreadFileAside(r, a[0]); }},
    {L"one-copy", "", 0, 0, [](e2e::Report& r, const Arguments&) { e2e::checkOneCopy(r); }},
    {L"custom-days-modal", "", 0, 0,
     [](e2e::Report& r, const Arguments&) { e2e::customDaysModal(r); }},
    {L"voice-dialog-modal", "", 0, 0,
     [](e2e::Report& r, const Arguments&) { e2e::voiceDialogModal(r); }},
    {L"nested-dialogs", "", 0, 0, [](e2e::Report& r, const Arguments&) { e2e::nestedDialogs(r); }},
    {L"tray-minimise-again", "", 0, 0,
     [](e2e::Report& r, const Arguments&) { e2e::minimiseToTrayAgain(r); }},
};

// Exit code 2 marks misuse, as distinct from 1 for a failed check and 0 for a passing run.
int usage() {
  std::fputs("usage: vesmo_e2e_driver COMMAND [ARGUMENT...], the commands being\n", stderr);
  for (const Command& command : kCommands) {
    // %ls prints the wide command name through narrow stdio.
    std::fprintf(stderr, "  %ls %s\n", command.name, command.arguments);
  }
  return 2;
}

}  // namespace

// wmain receives the arguments as UTF-16, so control names and menu items written in Chinese
// arrive intact.
int wmain(int argc, wchar_t** argv) {
  // Sizes of the app's windows are read as the display has them, unscaled.
  SetProcessDPIAware();
  if (argc < 2) return usage();
  const std::wstring name = argv[1];
  // Everything after the command name; the list is empty when argc is 2.
  const Arguments arguments(argv + 2, argv + argc);
  for (const Command& command : kCommands) {
    if (name != command.name) continue;
    // A count of arguments outside the bounds falls back to usage before any check line is
    // printed.
    if (arguments.size() < command.least || arguments.size() > command.most) return usage();
    e2e::Report report;
    command.run(report, arguments);
    // Returns 1 if any check failed, even when the command returned early after that failure.
    return report.exitCode();
  }
  // An unknown command name ends up here.
  return usage();
}
