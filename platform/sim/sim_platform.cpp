/*
 * Builds every simulated service over one Scheduler and EffectLog, bundles them into the Platform
 * the program receives, and then plays the user on the test thread. Each user action finds its
 * window by name at once. act then posts a task at the current virtual time and advances by zero,
 * so the program's loop runs the task, with its checks and events, and everything it sets off,
 * until the program waits again. Queries read window and control state directly and run nothing.
 */
#include "platform/sim/sim_platform.h"

#include <algorithm>
#include <stdexcept>

namespace vesmo::sim {

// Members are built in their order in the header, where folder_, effects_ and scheduler_ come
// first, so each service gets references to objects that are already built.
SimPlatform::SimPlatform(const DateTime& start, const std::filesystem::path& programFolder,
                         Text programFileName)
    : folder_(programFolder),
      ui_(scheduler_, effects_),
      sound_(scheduler_, effects_),
      clock_(scheduler_, effects_, start),
      files_(scheduler_, effects_),
      registry_(scheduler_, effects_),
      processes_(scheduler_, effects_),
      http_(scheduler_, effects_),
      host_(scheduler_, effects_, programFolder.string(), std::move(programFileName)),
      singleCopy_(scheduler_, effects_),
      platform_{ui_, sound_, clock_, files_, registry_, processes_, http_, host_, singleCopy_} {}

// Stopping here unwinds the program while the services it uses still exist; members are destroyed
// in reverse order, so otherwise scheduler_ would stop only after they are gone.
SimPlatform::~SimPlatform() { scheduler_.stop(); }

void SimPlatform::start(std::function<void(Platform&)> entry) {
  scheduler_.start([this, entry = std::move(entry)] {
    try {
      // Catching Exited lets exitProgram end the thread as a normal end rather than as a failure
      // that advance would rethrow.
      entry(platform_);
    } catch (const SimHost::Exited&) {
    }
  });
}

void SimPlatform::runFor(std::int64_t ms) { scheduler_.advance(ms); }

void SimPlatform::runUntilClock(int hour, int minute, int second) {
  const DateTime t = now();
  const std::int64_t nowMs = ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000;
  const std::int64_t targetMs = ((hour * 60LL + minute) * 60 + second) * 1000;
  constexpr std::int64_t kDay = 86'400'000;
  // Example: at 23:30:00 with a target of 00:15:00 the difference is -83,700,000; % keeps the
  // sign, adding a day gives 2,700,000, and the last % leaves 45 minutes. A target equal to the
  // current time runs 0 ms.
  runFor(((targetMs - nowMs) % kDay + kDay) % kDay);
}

void SimPlatform::act(std::function<void()> action) {
  // Tasks already due now with smaller ids run first; the horizon stays at now, so tasks due later
  // wait for runFor.
  scheduler_.post(scheduler_.now(), std::move(action));
  scheduler_.advance(0);
}

SimWindow& SimPlatform::window(std::string_view name) {
  SimWindow* w = ui_.findWindow(name);
  if (w == nullptr) throw std::logic_error("no open window " + std::string(name));
  return *w;
}

SimControl& SimPlatform::control(std::string_view window, std::string_view name) {
  return ui_.control(this->window(window), name);
}

void SimPlatform::click(std::string_view window, std::string_view control) {
  const WindowId id = this->window(window).id;
  const std::string name(control);
  // The window is fixed by id now, while the checks and the event happen when the program runs the
  // task.
  act([this, id, name] {
    SimWindow& w = ui_.window(id);
    SimControl& c = ui_.control(w, name);
    // A disabled or destroyed window, a disabled control, or a control hidden by itself or by its
    // group container takes no click and raises nothing.
    if (!w.enabled || w.destroyed || !c.enabled || !ui_.effectivelyVisible(w, name)) return;
    if (c.spec->kind == ControlKind::CheckBox) c.checked = !c.checked;
    if (c.spec->kind == ControlKind::RadioButton) {
      // Every radio button sharing the group is cleared, this one included, before this one is
      // set, so one button per group stays checked.
      for (auto& [other, o] : w.controls) {
        if (o.spec->kind == ControlKind::RadioButton && o.spec->group == c.spec->group)
          o.checked = false;
      }
      c.checked = true;
    }
    ui_.raise(w, {.kind = EventKind::Clicked, .source = c.spec->name});
  });
}

void SimPlatform::type(std::string_view window, std::string_view control, std::string_view text) {
  const WindowId id = this->window(window).id;
  const std::string name(control);
  const Text value(text);
  act([this, id, name, value] {
    // Only the window's enabled flag is checked; setText raises ContentChanged for edit boxes.
    if (ui_.window(id).enabled) ui_.setText(id, name, value);
  });
}

void SimPlatform::spin(std::string_view window, std::string_view control, int steps) {
  SimControl& c = this->control(window, control);
  // Example: text 5 and steps -10 with spinMin 0 give -5, which is clamped to 0 and typed as "0"
  // through type and its checks.
  const int value = static_cast<int>(textToNumber(c.text)) + steps;
  type(window, control, std::to_string(std::clamp(value, c.spec->spinMin, c.spec->spinMax)));
}

void SimPlatform::select(std::string_view window, std::string_view control, int index) {
  const WindowId id = this->window(window).id;
  const std::string name(control);
  act([this, id, name, index] {
    SimWindow& w = ui_.window(id);
    if (!w.enabled) return;
    SimControl& c = ui_.control(w, name);
    c.current = index;
    ui_.raise(w, {.kind = EventKind::ItemSelected, .source = c.spec->name});
  });
}

void SimPlatform::selectItem(std::string_view window, std::string_view control, int index) {
  // Sets the current item on the test thread, with no event and no enabled check.
  this->control(window, control).current = index;
}

void SimPlatform::doubleClickItem(std::string_view window, std::string_view control, int index) {
  // The item is selected silently first, so the DoubleClicked handler finds it current.
  selectItem(window, control, index);
  const WindowId id = this->window(window).id;
  const std::string name(control);
  act([this, id, name] {
    SimWindow& w = ui_.window(id);
    if (!w.enabled) return;
    ui_.raise(w, {.kind = EventKind::DoubleClicked, .source = ui_.control(w, name).spec->name});
  });
}

void SimPlatform::rightButton(std::string_view window, std::string_view control) {
  const WindowId id = this->window(window).id;
  const std::string name(control);
  act([this, id, name] {
    SimWindow& w = ui_.window(id);
    if (!w.enabled) return;
    ui_.raise(w, {.kind = EventKind::RightButtonDown, .source = ui_.control(w, name).spec->name});
  });
}

void SimPlatform::chooseMenuItem(std::string_view item) {
  auto& popup = ui_.popup();
  if (!popup || std::find(popup->items.begin(), popup->items.end(), item) == popup->items.end()) {
    throw std::logic_error("the open menu does not offer " + std::string(item));
  }
  const WindowId id = popup->window;
  // The popup closes before the choice runs, so the program sees no menu open while it handles the
  // choice.
  popup.reset();
  SimWindow& w = ui_.window(id);
  for (const MenuSpec& menu : w.layout->menus) {
    for (const MenuItemSpec& spec : menu.items) {
      if (spec.caption != item) continue;
      // The source views the caption held in the window's layout rather than the caller's
      // argument.
      const std::string_view source = spec.caption;
      act([this, id, source] {
        ui_.raise(ui_.window(id), {.kind = EventKind::MenuSelected, .source = source});
      });
      return;
    }
  }
}

void SimPlatform::trayAction(int operation) {
  act([this, operation] {
    // With no tray icon up, trayWindow is 0 and the action is dropped.
    if (ui_.trayWindow() == 0) return;
    ui_.raise(ui_.window(ui_.trayWindow()), {.kind = EventKind::TrayNotification, .a = operation});
  });
}

void SimPlatform::pressHotKey(unsigned virtualKey) {
  act([this, virtualKey] {
    const SimUi::HotKey* key = ui_.hotKey(virtualKey);
    // A key that the program never registered, or that takeHotKey kept from it, finds no HotKey
    // and does nothing.
    if (key == nullptr) return;
    SimWindow& w = ui_.window(key->window);
    ui_.raise(w, {.kind = EventKind::HotKey,
                  .source = ui_.control(w, key->receiver).spec->name,
                  .a = key->id});
  });
}

void SimPlatform::requestClose(std::string_view window) {
  const WindowId id = this->window(window).id;
  act([this, id] {
    if (ui_.window(id).enabled) ui_.requestClose(ui_.window(id));
  });
}

void SimPlatform::minimise(std::string_view window) {
  const WindowId id = this->window(window).id;
  act([this, id] {
    if (ui_.window(id).enabled) ui_.setDisplayState(id, DisplayState::Minimised);
  });
}

void SimPlatform::closeTopModal(SimModal::Kind kind, std::function<void(SimModal&)> result) {
  const auto modal = ui_.topModal();
  // The check runs on the test thread, so a wrong or missing box throws before anything is posted.
  if (!modal || modal->kind != kind) throw std::logic_error("no such box is up");
  act([modal, result] {
    // The result is written before closed is set, so runModal's wait, which ends on closed, sees
    // the answer.
    result(*modal);
    modal->closed = true;
  });
}

void SimPlatform::pressOk() {
  const auto modal = ui_.topModal();
  // With no box up, the Notice kind is passed only so that closeTopModal throws its own error.
  closeTopModal(modal ? modal->kind : SimModal::Kind::Notice,
                [](SimModal& m) { m.answer = kAnswerOk; });
}

void SimPlatform::answer(int answer) {
  closeTopModal(SimModal::Kind::MessageBox, [answer](SimModal& m) { m.answer = answer; });
}

void SimPlatform::chooseFile(std::string_view path) {
  closeTopModal(SimModal::Kind::OpenFileDialog,
                [file = Text(path)](SimModal& m) { m.chosenFile = file; });
}

void SimPlatform::chooseUnusableFile() {
  closeTopModal(SimModal::Kind::OpenFileDialog, [](SimModal& m) { m.unusableFileChosen = true; });
}

void SimPlatform::cancelFileDialog() {
  closeTopModal(SimModal::Kind::OpenFileDialog, [](SimModal&) {});
}

bool SimPlatform::windowOpen(std::string_view window) { return ui_.findWindow(window) != nullptr; }

bool SimPlatform::windowVisible(std::string_view window) { return this->window(window).visible; }

bool SimPlatform::windowEnabled(std::string_view window) { return this->window(window).enabled; }

DisplayState SimPlatform::displayState(std::string_view window) {
  return this->window(window).state;
}

Text SimPlatform::text(std::string_view window, std::string_view control) {
  return this->control(window, control).text;
}

bool SimPlatform::checked(std::string_view window, std::string_view control) {
  return this->control(window, control).checked;
}

bool SimPlatform::enabled(std::string_view window, std::string_view control) {
  return this->control(window, control).enabled;
}

bool SimPlatform::visible(std::string_view window, std::string_view control) {
  // Unlike enabled, this also takes the control's group container into account.
  return ui_.effectivelyVisible(this->window(window), control);
}

std::vector<Text> SimPlatform::items(std::string_view window, std::string_view control) {
  return this->control(window, control).items;
}

std::int32_t SimPlatform::timerPeriod(std::string_view window, std::string_view timer) {
  return this->control(window, timer).period;
}

std::vector<Text> SimPlatform::offeredMenuItems() {
  return ui_.popup() ? ui_.popup()->items : std::vector<Text>{};
}

unsigned SimPlatform::fileAttributes(std::string_view fileName) {
  // The name is taken as relative to the program folder.
  return files_.attributes((folder_ / std::string(fileName)).string());
}

}  // namespace vesmo::sim
