/*
 * Rings an alarm and then carries out the action of the line that fired, using firingAction and
 * firingPath, which the checker sets from each line. Shutdown and restart show a notice, run the
 * system shutdown command and end the program. The app and document actions end, start or open
 * whatever the path names.
 */
#include "alarms/ringing.h"

#include "resource_ids.h"
#include "voice/speak_time.h"

namespace vesmo {
namespace {

constexpr std::string_view kActionCaption = "提示！（3秒后自动关闭本信息框...）";

void endWithSystemCommand(Program& program, std::string_view notice, std::string_view commandLine) {
  program.platform.ui.showNotice(notice, kActionCaption, kIconInformation, 3000);
  program.platform.processes.runCommandLine(commandLine, true);
  program.platform.host.exitProgram(0);
}

Text fileNameOf(std::string_view path) {
  // Example: C:\a\b.exe is 10 long with its last backslash at 5, so the cut takes 5 positions from
  // 6 and gives b.exe. A path without a backslash is used whole.
  const int slash = findLastChar(path, '\\');
  return slash > 0 ? cutText(path, slash + 1, static_cast<int>(path.size()) - slash) : Text(path);
}

void endProgramByName(Program& program, std::string_view path) {
  const Text name = fileNameOf(path);
  // A path that ends in a folder names no program to end.
  if (name.empty()) return;
  program.platform.ui.showNotice("  您要关闭的程序是    " + name, kActionCaption, kIconInformation,
                                 3000);
  // Quoted, so that a name with blanks names one image.
  program.platform.processes.runCommandLine("TASKKILL /F /IM \"" + name + "\" /T", true);
}

}  // namespace

void ringAlarm(Program& program) {
  Ui& ui = program.platform.ui;
  Sound& sound = program.platform.sound;
  // Speaking the time comes first. Otherwise the chosen MP3 plays, and with no MP3 chosen the
  // built-in clip plays.
  if (ui.checked(program.mainWindow, "语音")) {
    speakCurrentTime(program);
  } else if (const Text mp3 = ui.text(program.mainWindow, "音乐文件"); mp3.empty()) {
    sound.playClip(VESMO_RING_CLIP_ID, true);
  } else {
    sound.playMp3(mp3);
  }
  ui.showNotice("  主人，时间到~~！！", "注意！（5秒后自动关闭本信息框...）", kIconInformation,
                10000);
  // The notice holds the call for up to ten seconds. Stopping only after it lets the sound last
  // while the notice is shown.
  sound.stop();
}

void runAlarmAction(Program& program) {
  Globals& g = program.globals;
  if (g.firingAction == "关机") {
    endWithSystemCommand(program, "  电脑即将关闭！",
                         "shutdown /s /t 30 /c 电脑将在30秒钟后关闭，请注意保存好你的数据！");
  }
  if (g.firingAction == "重启") {
    endWithSystemCommand(program, "  电脑即将重启！",
                         "shutdown /r /t 30 /c 电脑将在30秒钟后重启，请注意保存好你的数据！");
  }
  // An empty path, left by a cancelled first dialog, names nothing to act on.
  if (!g.firingPath.empty()) {
    if (findText(g.firingAction, "关闭APP") > 0) endProgramByName(program, g.firingPath);
    if (findText(g.firingAction, "打开APP") > 0)
      program.platform.processes.startProgram(g.firingPath);
    if (findText(g.firingAction, "打开文档") > 0)
      program.platform.processes.shellOpen(g.firingPath);
  }
  // Emptied, so a later call made without a freshly cut line acts on nothing.
  g.firingAction.clear();
  g.firingPath.clear();
}

}  // namespace vesmo
