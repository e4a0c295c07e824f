// Works the running VesmoClock.exe through window messages, as a user would.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "commands.h"

namespace {

int usage() {
  std::fputs(
      "usage: vesmo_e2e_driver check-layout | check-list FILE | window-rect | minimise |\n"
      "                        tray-show | close-yes | tick CHECKBOX | ring-notice SECONDS |\n"
      "                        attributes FILE | hide FILE | sound-devices\n",
      stderr);
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return usage();
  const std::wstring command = argv[1];
  const std::wstring argument = argc > 2 ? argv[2] : L"";
  const bool needsArgument = command == L"check-list" || command == L"attributes" ||
                             command == L"hide" || command == L"tick" || command == L"ring-notice";
  if (needsArgument && argc != 3) return usage();

  e2e::Report report;
  if (command == L"check-layout") {
    e2e::checkLayout(report);
  } else if (command == L"check-list") {
    e2e::checkList(report, argument);
  } else if (command == L"window-rect") {
    e2e::printWindowRect(report);
  } else if (command == L"minimise") {
    e2e::minimise(report);
  } else if (command == L"tray-show") {
    e2e::trayShow(report);
  } else if (command == L"close-yes") {
    e2e::closeYes(report);
  } else if (command == L"tick") {
    e2e::tick(report, argument);
  } else if (command == L"ring-notice") {
    e2e::ringNotice(report, DWORD(_wtoi(argument.c_str())) * 1000);
  } else if (command == L"attributes") {
    e2e::checkAttributes(report, argument);
  } else if (command == L"hide") {
    e2e::makeHiddenSystem(report, argument);
  } else if (command == L"sound-devices") {
    e2e::checkSoundDevices(report);
  } else {
    return usage();
  }
  return report.exitCode();
}
