/*
 * Covers a start during which the alarm file could not be read. Before the first save over it, the
 * program moves the unread file to the first free TimeList-unread-N.ini and says where in a single
 * 10-second notice. While the move fails, it writes nothing. Every saving path is tried, and each
 * case resets sim and removes the moved file so the next one starts alike.
 */
#include <fstream>
#include <functional>
#include <iterator>

#include "tests/unit/program_fixture.h"

namespace vesmo::test {
namespace {

using sim::EffectKind;

constexpr std::string_view kOriginal = "6时0分-每天-启用-闹铃\r\n6时5分-周一至周五-暂停-关机\r\n";
constexpr std::string_view kAsideCaption = "提示！（10秒后自动关闭本信息框...）";

// TimeList.ini was held by another program while this one started, and has
// been let go since.
class UnreadAlarmFileTest : public ProgramTest {
 protected:
  void startWithUnreadFile() {
    writeAlarmFile(kOriginal);
    prepare();
    // Reads fail only during start, so the list stays empty though the file is intact afterwards.
    sim->failFileReads(true);
    start();
    sim->failFileReads(false);
    ASSERT_TRUE(alarmList().empty());
  }
  // A once-only alarm at 7:30, the clock showing 7:29.
  void addOnceAlarm() {
    sim->type("MainWindow", "编辑框1", "7");
    sim->type("MainWindow", "编辑框2", "30");
    sim->select("MainWindow", "重复方式", 0);
    sim->click("MainWindow", "添加闹钟");
    sim->pressOk();
  }
  void menu(std::string_view item) {
    sim->selectItem("MainWindow", "列表框1", 0);
    sim->rightButton("MainWindow", "列表框1");
    sim->chooseMenuItem(item);
  }
  // Clicks 选择框1, closes the window and answers kAnswerYes to the question that follows.
  void exitWithYes() {
    sim->click("MainWindow", "选择框1");
    sim->requestClose("MainWindow");
    sim->answer(kAnswerYes);
  }
  // Reads a file in the test folder straight from disk, byte for byte.
  std::string bytesOf(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<sim::Effect> asideNotices() const {
    std::vector<sim::Effect> found;
    for (const sim::Effect& e : sim->effects(EffectKind::Notice)) {
      if (e.caption == kAsideCaption) found.push_back(e);
    }
    return found;
  }
};

TEST_F(UnreadAlarmFileTest, EverySavingPathMovesTheFileAsideFirstAndSaysWhereOnce) {
  // The notice is expected to show the folder path joined with a backslash.
  const Text asidePath = folder.string() + "\\TimeList-unread-1.ini";
  struct Case {
    const char* path;
    std::function<void()> save;
  } cases[] = {
      {"add", [this] { addOnceAlarm(); }},
      {"double-click", [this] { sim->doubleClickItem("MainWindow", "列表框1", 0); }},
      {"删除当前项", [this] { menu("删除当前项"); }},
      {"启用此闹钟", [this] { menu("启用此闹钟"); }},
      {"暂停此闹钟", [this] { menu("暂停此闹钟"); }},
      {"删除所有项", [this] { menu("删除所有项"); }},
      {"fired once-only alarm", [this] { sim->runUntilClock(7, 30, 2); }},
      {"confirmed exit", [this] { exitWithYes(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    startWithUnreadFile();
    // While the file cannot be moved, nothing is written over it.
    sim->failFileMoves(true);
    addOnceAlarm();
    ASSERT_EQ(alarmFileBytes(), kOriginal);
    sim->failFileMoves(false);

    c.save();
    EXPECT_EQ(bytesOf("TimeList-unread-1.ini"), kOriginal);
    // The moved copy keeps the original bytes with attributes 0, while the alarm file itself has
    // been rewritten.
    EXPECT_EQ(sim->fileAttributes("TimeList-unread-1.ini"), 0u);
    EXPECT_NE(alarmFileBytes(), kOriginal);
    const auto notices = asideNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].text.find(asidePath), Text::npos);
    while (sim->topModal()) sim->pressOk();
    // A confirmed exit ends the program, so the second save, which must add no further notice,
    // runs only on paths that leave it running.
    if (!sim->exited()) {
      addOnceAlarm();
      EXPECT_EQ(asideNotices().size(), 1u);
    }
    sim.reset();
    std::filesystem::remove(folder / "TimeList-unread-1.ini");
  }
}

TEST_F(UnreadAlarmFileTest, AnEarlierAsideFileIsNeverReplaced) {
  std::ofstream(folder / "TimeList-unread-1.ini", std::ios::binary) << "earlier";
  startWithUnreadFile();
  exitWithYes();
  EXPECT_EQ(bytesOf("TimeList-unread-1.ini"), "earlier");
  // An existing TimeList-unread-1.ini keeps its content, and the next number, 2, takes the unread
  // file.
  EXPECT_EQ(bytesOf("TimeList-unread-2.ini"), kOriginal);
}

TEST_F(UnreadAlarmFileTest, AFileThatCannotBeMovedIsLeftAloneByEveryWrite) {
  startWithUnreadFile();
  sim->failFileMoves(true);
  addOnceAlarm();
  menu("删除所有项");
  exitWithYes();
  ASSERT_TRUE(sim->exited());
  // With moves failing throughout, not even the exit writes, and no moved-file notice appears.
  EXPECT_EQ(alarmFileBytes(), kOriginal);
  EXPECT_TRUE(sim->effects(EffectKind::FileReplaced).empty());
  EXPECT_TRUE(sim->effects(EffectKind::FileEmptied).empty());
  EXPECT_TRUE(asideNotices().empty());
}

TEST_F(UnreadAlarmFileTest, AFileGoneBeforeTheSaveIsSimplyWritten) {
  startWithUnreadFile();
  std::filesystem::remove(folder / "TimeList.ini");
  exitWithYes();
  // With the unread file gone, nothing needs keeping, so the empty list is written directly with
  // no move.
  EXPECT_EQ(alarmFileBytes(), "");
  EXPECT_TRUE(sim->effects(EffectKind::FileMoved).empty());
  EXPECT_TRUE(asideNotices().empty());
}

}  // namespace
}  // namespace vesmo::test
