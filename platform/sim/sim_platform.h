#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/sim/effects.h"
#include "platform/sim/scheduler.h"
#include "platform/sim/system_sim.h"
#include "platform/sim/ui_sim.h"

namespace vesmo::sim {

// The whole simulated system, and a user in front of it. The program runs in
// virtual time: nothing happens between calls, and each user action happens
// now and runs until the program waits again (in its loop or in a modal box).
class SimPlatform {
 public:
  SimPlatform(const DateTime& start, const std::filesystem::path& programFolder,
              Text programFileName = "VesmoClock.exe");
  ~SimPlatform();

  Platform& platform() { return platform_; }
  void start(std::function<void(Platform&)> entry);
  void runFor(std::int64_t ms);
  // Runs until the wall clock shows this time, today or on a later day.
  void runUntilClock(int hour, int minute, int second = 0);
  std::int64_t elapsed() const { return scheduler_.now(); }
  DateTime now() { return clock_.now(); }
  bool exited() const { return host_.exited(); }
  int exitCode() const { return host_.exitCode(); }

  // The user. A window that a modal dialog has disabled takes none of it.
  void click(std::string_view window, std::string_view control);
  void type(std::string_view window, std::string_view control, std::string_view text);
  void spin(std::string_view window, std::string_view control, int steps);
  void select(std::string_view window, std::string_view control, int index);
  void selectItem(std::string_view window, std::string_view control, int index);
  void doubleClickItem(std::string_view window, std::string_view control, int index);
  void rightButton(std::string_view window, std::string_view control);
  // Chooses an item of the popup menu that is open; throws when it is not offered.
  void chooseMenuItem(std::string_view item);
  void trayAction(int operation);
  void pressHotKey(unsigned virtualKey);
  void requestClose(std::string_view window);
  void minimise(std::string_view window);
  void pressOk();                          // the newest notice or box
  void answer(int answer);                 // the newest message box
  void chooseFile(std::string_view path);  // the open-file dialog that is up
  // A file whose path holds characters GBK lacks, with no short form.
  void chooseUnusableFile();
  void cancelFileDialog();

  // What the user sees.
  bool windowOpen(std::string_view window);
  bool windowVisible(std::string_view window);
  bool windowEnabled(std::string_view window);
  DisplayState displayState(std::string_view window);
  Text text(std::string_view window, std::string_view control);
  bool checked(std::string_view window, std::string_view control);
  bool enabled(std::string_view window, std::string_view control);
  bool visible(std::string_view window, std::string_view control);
  std::vector<Text> items(std::string_view window, std::string_view control);
  std::int32_t timerPeriod(std::string_view window, std::string_view timer);
  std::vector<Text> offeredMenuItems();  // of the popup that is open, else none
  bool trayIconShown() const { return ui_.trayIconShown(); }
  Text trayTip() const { return ui_.trayTip(); }
  std::shared_ptr<SimModal> topModal() const { return ui_.topModal(); }

  // What the program did.
  const std::vector<Effect>& effects() const { return effects_.all(); }
  std::vector<Effect> effects(EffectKind kind) const { return effects_.of(kind); }
  void clearEffects() { effects_.clear(); }

  // The system around it.
  std::filesystem::path folder() const { return folder_; }
  unsigned fileAttributes(std::string_view fileName);
  void failFileReads(bool fail) { files_.failReads(fail); }
  void failFileWrites(bool fail) { files_.failWrites(fail); }
  void failFileMoves(bool fail) { files_.failMoves(fail); }
  void takeHotKey(unsigned virtualKey) { ui_.takeHotKey(virtualKey); }
  void setHttpReply(SimHttpReply reply) { http_.setReply(std::move(reply)); }
  void refuseClockChanges(bool refuse) { clock_.refuseClockChanges(refuse); }
  void refuseRegistryChanges(RegistryRoot root, bool refuse) {
    registry_.refuseChanges(root, refuse);
  }
  std::optional<Text> registryValue(RegistryRoot root, std::string_view key,
                                    std::string_view name) const {
    return registry_.value(root, key, name);
  }

 private:
  void act(std::function<void()> action);
  SimWindow& window(std::string_view name);
  SimControl& control(std::string_view window, std::string_view name);
  void closeTopModal(SimModal::Kind kind, std::function<void(SimModal&)> result);

  std::filesystem::path folder_;
  EffectLog effects_;
  Scheduler scheduler_;
  SimUi ui_;
  SimSound sound_;
  SimClock clock_;
  SimFiles files_;
  SimRegistry registry_;
  SimProcesses processes_;
  SimHttp http_;
  SimHost host_;
  SimSingleCopy singleCopy_;
  Platform platform_;
};

}  // namespace vesmo::sim
