#include "app/autostart_and_about.h"

namespace vesmo {
namespace {

constexpr std::string_view kRunKey = "software\\microsoft\\windows\\CurrentVersion\\Run";

}  // namespace

void onAutostartClicked(Program& program) {
  Platform& p = program.platform;
  if (p.ui.checked(program.mainWindow, "选择框1")) {
    // Quoted: Windows reads the value as a command line, and a path with
    // blanks could otherwise start another program at logon.
    const Text path = p.host.programFolder() + "\\" + p.host.programFileName();
    const Text command = "\"" + path + "\"";
    // Without administrator rights the machine's Run key refuses the value;
    // the user's own Run key still starts the program at the user's logon.
    if (p.registry.writeString(RegistryRoot::LocalMachine, kRunKey, "clock", command)) {
      // A value left there by a tick without the rights would start a second copy.
      p.registry.deleteValue(RegistryRoot::CurrentUser, kRunKey, "clock");
    } else {
      p.registry.writeString(RegistryRoot::CurrentUser, kRunKey, "clock", command);
    }
  } else {
    for (const RegistryRoot root : {RegistryRoot::LocalMachine, RegistryRoot::CurrentUser}) {
      p.registry.deleteValue(root, kRunKey, "clock");
    }
  }
}

void onAboutMenu(Program& program) {
  program.platform.ui.messageBox(
      "Vesmo闹钟\r\n\r\n定时闹钟、整点半点报时、间隔提醒、语音报时（热键F9）和网络对时。\r\n"
      "按F8可以选择语音提示的称呼和提醒语。",
      "哈你的罗～～", kIconInformation);
}

}  // namespace vesmo
