/*
 * Drives the program on the simulated platform to a 7:30 alarm and checks what ringing does: which
 * sound plays and for how long, the notice shown, and what the action after 启用- in an alarm line
 * leads to. Each case writes the alarm file through the fixture, starts the program at 7:29:00,
 * runs the clock past 7:30:02, then reads the recorded effects in the order they happened. Looped
 * cases reset sim, so each case starts a fresh program in the same folder.
 */
#include "resource_ids.h"
#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

class RingingTest : public ProgramTest {
 protected:
  // Fires one alarm line at the pass of 7:30:02 and lets every notice time out.
  void fire(const std::string& line) {
    // The line gets the file's \r\n ending. The 20 s run outlasts the notice's 10000 ms timeout,
    // so the sound has stopped before any effect is read.
    writeAlarmFile(line + "\r\n");
    start();
    sim->runUntilClock(7, 30, 2);
    sim->runFor(20'000);
  }
  // Keeps only the sound and notice effects, in recorded order, so a case can see how they
  // interleave.
  std::vector<EffectKind> soundAndNotices() {
    std::vector<EffectKind> kinds;
    for (const auto& e : sim->effects()) {
      if (e.kind == EffectKind::PlayClip || e.kind == EffectKind::PlayMp3 ||
          e.kind == EffectKind::StopSound || e.kind == EffectKind::Notice) {
        kinds.push_back(e.kind);
      }
    }
    return kinds;
  }
};

// The ring clip is played with b = 1 and stopped only when the notice's b = 10000 ms timeout runs
// out. That puts the single stop exactly 10000 ms after the notice.
TEST_F(RingingTest, TheRingClipLoopsUntilTheNoticeTimesOut) {
  fire("7时30分-每天-启用-闹铃");
  const auto clips = sim->effects(EffectKind::PlayClip);
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0].a, VESMO_RING_CLIP_ID);
  EXPECT_EQ(clips[0].b, 1);
  const auto notices = sim->effects(EffectKind::Notice);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].text, "  主人，时间到~~！！");
  EXPECT_EQ(notices[0].caption, "注意！（5秒后自动关闭本信息框...）");
  EXPECT_EQ(notices[0].a, 0x40);
  EXPECT_EQ(notices[0].b, 10000);
  const auto stops = sim->effects(EffectKind::StopSound);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].at - notices[0].at, 10000);
}

// Pressing OK 1500 ms into the notice gives one stop at that moment instead of at the timeout.
TEST_F(RingingTest, OkStopsTheSoundAtOnce) {
  writeAlarmFile("7时30分-每天-启用-闹铃\r\n");
  start();
  sim->runUntilClock(7, 30, 2);
  sim->runFor(1500);
  sim->pressOk();
  const auto stops = sim->effects(EffectKind::StopSound);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].at - sim->effects(EffectKind::Notice)[0].at, 1500);
}

// The text in 音乐文件, here two spaces, reaches PlayMp3 untrimmed and takes the ring clip's place.
TEST_F(RingingTest, TheMp3FileIsPlayedAsItStands) {
  writeAlarmFile("7时30分-每天-启用-闹铃\r\n");
  start();
  sim->type("MainWindow", "音乐文件", "  ");
  sim->runUntilClock(7, 30, 2);
  const auto mp3 = sim->effects(EffectKind::PlayMp3);
  ASSERT_EQ(mp3.size(), 1u);
  EXPECT_EQ(mp3[0].text, "  ");
  EXPECT_TRUE(sim->effects(EffectKind::PlayClip).empty());
}

// With 语音 clicked, the time is spoken instead of any mp3: five clips starting with the intro. The
// notice comes 3700 ms after the intro, which is the phrase clip's start in speak_time_test.
TEST_F(RingingTest, SpokenTimeTakesThePlaceOfTheMp3) {
  writeAlarmFile("7时30分-每天-启用-闹铃\r\n");
  start();
  sim->click("MainWindow", "语音");
  sim->type("MainWindow", "音乐文件", "D:\\音乐\\起床.mp3");
  sim->runUntilClock(7, 30, 2);
  sim->runFor(15'000);
  EXPECT_TRUE(sim->effects(EffectKind::PlayMp3).empty());
  const auto clips = sim->effects(EffectKind::PlayClip);
  ASSERT_EQ(clips.size(), 5u);
  EXPECT_EQ(clips[0].a, VESMO_INTRO_CLIP_ID);
  const auto notices = sim->effects(EffectKind::Notice);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].at - clips[0].at, 3700);
  EXPECT_EQ(sim->effects(EffectKind::StopSound).size(), 1u);
}

// Each action line fires before the ring line of the same minute, so its 3000 ms notice is the
// second. The shutdown command runs once with a = 1. The program exits with code 0 without
// replacing the alarm file.
TEST_F(RingingTest, ShutdownAndRestartEndTheProgramWithoutSaving) {
  struct Case {
    const char* action;
    const char* notice;
    const char* command;
  } cases[] = {
      {"关机", "  电脑即将关闭！",
       "shutdown /s /t 30 /c 电脑将在30秒钟后关闭，请注意保存好你的数据！"},
      {"重启", "  电脑即将重启！",
       "shutdown /r /t 30 /c 电脑将在30秒钟后重启，请注意保存好你的数据！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    fire(std::string("7时30分-每天-启用-") + c.action + "\r\n7时30分-每天-启用-闹铃");
    const auto notices = sim->effects(EffectKind::Notice);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1].text, c.notice);
    EXPECT_EQ(notices[1].caption, "提示！（3秒后自动关闭本信息框...）");
    EXPECT_EQ(notices[1].b, 3000);
    const auto commands = sim->effects(EffectKind::RunCommand);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].text, c.command);
    EXPECT_EQ(commands[0].a, 1);
    EXPECT_TRUE(sim->exited());
    EXPECT_EQ(sim->exitCode(), 0);
    EXPECT_TRUE(sim->trayIconShown());
    EXPECT_TRUE(sim->effects(EffectKind::FileReplaced).empty());
    // Drops this program so the next case starts fresh in the same folder.
    sim.reset();
  }
}

// Only the exact forms 关闭APP-, 打开APP- and 打开文档- followed by a name act. 关闭APP kills the file name
// after the last backslash, spaces kept inside quotes. A lower-case app, a trailing space, a
// missing dash, an empty name or a folder-only path does nothing beyond ringing. A text holding
// both 打开APP and 打开文档 both starts and opens the path after the dash.
TEST_F(RingingTest, EachActionWithItsNoticeAndCall) {
  struct Case {
    std::string action;
    std::vector<std::string> notices;  // after the ring notice
    std::vector<std::string> commands;
    std::vector<std::string> starts;
    std::vector<std::string> opens;
  } cases[] = {
      {"关闭APP-C:\\x\\y.exe",
       {"  您要关闭的程序是    y.exe"},
       {"TASKKILL /F /IM \"y.exe\" /T"},
       {},
       {}},
      {"关闭APP-C:\\a b\\my app.exe",
       {"  您要关闭的程序是    my app.exe"},
       {"TASKKILL /F /IM \"my app.exe\" /T"},
       {},
       {}},
      {"关闭APP-race.exe",
       {"  您要关闭的程序是    race.exe"},
       {"TASKKILL /F /IM \"race.exe\" /T"},
       {},
       {}},
      {"打开APP-C:\\Program Files\\x\\y.exe", {}, {}, {"C:\\Program Files\\x\\y.exe"}, {}},
      {"打开文档-D:\\notes\\week-plan.txt", {}, {}, {}, {"D:\\notes\\week-plan.txt"}},
      {"闹铃", {}, {}, {}, {}},
      {"", {}, {}, {}, {}},
      {"关机 ", {}, {}, {}, {}},
      {"关闭app-C:\\x.exe", {}, {}, {}, {}},
      {"打开APP打开文档-C:\\x.cmd", {}, {}, {"C:\\x.cmd"}, {"C:\\x.cmd"}},
      {"关闭APP-", {}, {}, {}, {}},
      {"打开APP-", {}, {}, {}, {}},
      {"打开文档-", {}, {}, {}, {}},
      {"关闭APP", {}, {}, {}, {}},
      {"关闭APP-C:\\tools\\", {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    fire("7时30分-每天-启用-" + c.action);
    std::vector<std::string> notices, commands, starts, opens;
    for (const auto& e : sim->effects(EffectKind::Notice)) notices.push_back(e.text);
    for (const auto& e : sim->effects(EffectKind::RunCommand)) commands.push_back(e.text);
    for (const auto& e : sim->effects(EffectKind::StartProgram)) starts.push_back(e.text);
    for (const auto& e : sim->effects(EffectKind::ShellOpen)) opens.push_back(e.text);
    // The first notice is the ring notice; it is dropped so only the action's own notices are
    // compared.
    ASSERT_FALSE(notices.empty());
    notices.erase(notices.begin());
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(commands, c.commands);
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(opens, c.opens);
    // Unlike 关机 and 重启, none of these actions ends the program.
    EXPECT_FALSE(sim->exited());
    sim.reset();
  }
}

}  // namespace
}  // namespace vesmo::test
