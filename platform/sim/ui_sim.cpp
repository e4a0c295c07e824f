/*
 * Keeps the program's windows by rising id, each with named controls copied from its layout's
 * specs, and passes every event synchronously to the window's sink through raise. Each wait the
 * program makes calls scheduler_.runUntil: the message loop, a modal dialog, a notice or message
 * box, an open-file dialog, or a timed wait. So the program parks there until the test closes it
 * through SimPlatform or a deadline passes. Timers are scheduler tasks that post their next tick
 * each time they fire. Destroyed windows stay in windows_, marked, so their ids remain valid.
 */
#include "platform/sim/ui_sim.h"

#include <stdexcept>

namespace vesmo::sim {
namespace {

bool isEdit(const ControlSpec& spec) {
  return spec.kind == ControlKind::EditBox || spec.kind == ControlKind::SpinEditBox;
}

bool validIndex(const SimControl& c, int index) {
  return index >= 0 && index < static_cast<int>(c.items.size());
}

}  // namespace

WindowId SimUi::create(const WindowLayout& layout, EventSink& sink) {
  auto window = std::make_unique<SimWindow>();
  window->id = nextWindow_++;
  window->layout = &layout;
  window->sink = &sink;
  for (const ControlSpec& spec : layout.controls) {
    SimControl& c = window->controls[std::string(spec.name)];
    c.spec = &spec;
    c.text = Text(spec.caption);
    c.enabled = spec.enabled;
    c.visible = spec.visible;
    c.items.assign(spec.items.begin(), spec.items.end());
    c.current = spec.selectedItem;
  }
  for (const MenuSpec& menu : layout.menus) {
    for (const MenuItemSpec& item : menu.items) {
      window->menuItemVisible[std::string(item.caption)] = item.visible;
    }
  }
  SimWindow& w = *window;
  // The window is stored before Created is raised, so the handler can reach it by id.
  windows_[w.id] = std::move(window);
  record({.kind = EffectKind::WindowCreated, .text = Text(layout.name)});
  for (auto& [name, c] : w.controls) {
    // A timer whose spec gives period 0 starts stopped; the others start before the Created event.
    if (c.spec->kind == ControlKind::Timer && c.spec->timerPeriod != 0) {
      c.period = c.spec->timerPeriod;
      startTimer(w, c);
    }
  }
  raise(w, {.kind = EventKind::Created});
  // Set after Created returns, so a handler that hid the window is overridden.
  w.visible = true;
  return w.id;
}

WindowId SimUi::createStartWindow(const WindowLayout& layout, EventSink& sink) {
  startWindow_ = create(layout, sink);
  return startWindow_;
}

void SimUi::runMessageLoop() {
  scheduler_.runUntil([this] { return quit_; }, std::nullopt);
}

void SimUi::runModalDialog(const WindowLayout& layout, EventSink& sink) {
  // Dialogs nest: the owner is the innermost open dialog, or the start window when none is open.
  const WindowId owner = modalDialogs_.empty() ? startWindow_ : modalDialogs_.back();
  const WindowId id = create(layout, sink);
  // Only an owner that was enabled is disabled and remembered, so destroyWindow re-enables just
  // what this dialog turned off.
  if (owner != 0 && window(owner).enabled) {
    window(owner).enabled = false;
    window(id).disabledOwner = owner;
  }
  modalDialogs_.push_back(id);
  scheduler_.runUntil([this, id] { return window(id).destroyed; }, std::nullopt);
  // Removed once destroyed, so the next dialog opened takes the one below as its owner.
  std::erase(modalDialogs_, id);
}

void SimUi::destroyWindow(WindowId id) {
  SimWindow& w = window(id);
  // A second destroy does nothing, so the owner is not re-enabled twice and no effect is recorded
  // again.
  if (w.destroyed) return;
  if (w.disabledOwner != 0) window(w.disabledOwner).enabled = true;
  w.destroyed = true;
  w.visible = false;
  // A control without a running timer holds task id 0, which no task has since ids start at 1, so
  // cancel ignores it.
  for (auto& [name, c] : w.controls) scheduler_.cancel(c.timerTask);
  record({.kind = EffectKind::WindowDestroyed, .text = Text(w.layout->name)});
  // Destroying the start window ends runMessageLoop.
  if (id == startWindow_) quit_ = true;
}

void SimUi::bringToFront(WindowId id) {
  if (window(id).destroyed) return;
  record({.kind = EffectKind::BroughtToFront, .text = Text(window(id).layout->name)});
}

void SimUi::setWindowVisible(WindowId id, bool visible) { window(id).visible = visible; }

DisplayState SimUi::displayState(WindowId id) { return window(id).state; }

void SimUi::setDisplayState(WindowId id, DisplayState state) {
  SimWindow& w = window(id);
  w.state = state;
  // Only Normal shows the window; other states leave visible as it was. Moved is raised for every
  // state.
  if (state == DisplayState::Normal) w.visible = true;
  raise(w, {.kind = EventKind::Moved});
}

Text SimUi::text(WindowId id, std::string_view name) { return control(window(id), name).text; }

void SimUi::setText(WindowId id, std::string_view name, std::string_view text) {
  SimWindow& w = window(id);
  SimControl& c = control(w, name);
  c.text = Text(text);
  // Raised even when the text is unchanged; other kinds of control change silently.
  if (isEdit(*c.spec)) raise(w, {.kind = EventKind::ContentChanged, .source = c.spec->name});
}

bool SimUi::checked(WindowId id, std::string_view name) {
  return control(window(id), name).checked;
}

void SimUi::setEnabled(WindowId id, std::string_view name, bool enabled) {
  control(window(id), name).enabled = enabled;
}

void SimUi::setVisible(WindowId id, std::string_view name, bool visible) {
  control(window(id), name).visible = visible;
}

int SimUi::itemCount(WindowId id, std::string_view name) {
  return static_cast<int>(control(window(id), name).items.size());
}

int SimUi::currentIndex(WindowId id, std::string_view name) {
  return control(window(id), name).current;
}

Text SimUi::itemText(WindowId id, std::string_view name, int index) {
  const SimControl& c = control(window(id), name);
  return validIndex(c, index) ? c.items[index] : Text();
}

void SimUi::appendItem(WindowId id, std::string_view name, std::string_view text) {
  control(window(id), name).items.emplace_back(text);
}

void SimUi::appendItems(WindowId id, std::string_view name, const std::vector<Text>& texts) {
  std::vector<Text>& items = control(window(id), name).items;
  items.insert(items.end(), texts.begin(), texts.end());
}

void SimUi::insertItem(WindowId id, std::string_view name, int index, std::string_view text) {
  SimControl& c = control(window(id), name);
  // The index may equal the count, which appends; any other index out of range is ignored.
  if (index >= 0 && index <= static_cast<int>(c.items.size())) {
    c.items.insert(c.items.begin() + index, Text(text));
  }
}

void SimUi::removeItem(WindowId id, std::string_view name, int index) {
  SimControl& c = control(window(id), name);
  if (!validIndex(c, index)) return;
  c.items.erase(c.items.begin() + index);
  // As a list box does: the selection goes with its item.
  if (c.current == index) {
    c.current = -1;
  } else if (c.current > index) {
    // Example: items a, b, c with current 2; removing index 0 moves current to 1, still on c.
    --c.current;
  }
}

void SimUi::clearItems(WindowId id, std::string_view name) {
  SimControl& c = control(window(id), name);
  c.items.clear();
  c.current = -1;
}

void SimUi::setTimerPeriod(WindowId id, std::string_view name, std::int32_t ms) {
  SimWindow& w = window(id);
  SimControl& c = control(w, name);
  scheduler_.cancel(c.timerTask);
  // Reset to 0 so that a stopped timer's task id matches no task.
  c.timerTask = 0;
  c.period = ms;
  // A period of 0 or less leaves the timer stopped.
  if (ms > 0) startTimer(w, c);
}

void SimUi::startTimer(SimWindow& w, SimControl& c) {
  const WindowId id = w.id;
  const std::string name(c.spec->name);
  c.timerTask = scheduler_.post(scheduler_.now() + c.period, [this, id, name] {
    SimWindow& w = window(id);
    SimControl& c = control(w, name);
    // The next tick is posted before the event, so a handler can stop the timer or change its
    // period by cancelling that task. Ticks fall exactly period ms apart, with no drift.
    startTimer(w, c);
    raise(w, {.kind = EventKind::TimerPeriod, .source = c.spec->name});
  });
}

void SimUi::setMenuItemVisible(WindowId id, std::string_view item, bool visible) {
  SimWindow& w = window(id);
  const auto it = w.menuItemVisible.find(item);
  // create gives every menu item of the layout an entry, so an unknown caption throws.
  if (it == w.menuItemVisible.end()) throw std::logic_error("no menu item " + std::string(item));
  it->second = visible;
}

void SimUi::popUpMenu(WindowId id, std::string_view menu) {
  SimWindow& w = window(id);
  SimPopup popup{.window = id};
  for (const MenuSpec& spec : w.layout->menus) {
    if (spec.name != menu) continue;
    for (const MenuItemSpec& item : spec.items) {
      // Only items that are visible now are offered; a name matching no menu opens an empty popup.
      if (w.menuItemVisible[std::string(item.caption)]) popup.items.emplace_back(item.caption);
    }
  }
  popup_ = popup;
  record({.kind = EffectKind::MenuPopUp, .text = Text(menu)});
}

void SimUi::putUpTrayIcon(WindowId id, std::string_view tip) {
  trayWindow_ = id;
  trayTip_ = Text(tip);
  record({.kind = EffectKind::TrayIconUp, .text = Text(tip)});
}

void SimUi::removeTrayIcon(WindowId) {
  // The window id is not checked; the icon is removed whatever window put it up.
  trayWindow_ = 0;
  trayTip_.clear();
  record({.kind = EffectKind::TrayIconRemoved});
}

int SimUi::registerHotKey(WindowId id, std::string_view receiver, unsigned modifiers,
                          unsigned virtualKey) {
  int hotKeyId = 0;
  // A key taken by another program or already registered here gets id 0, and the attempt is still
  // recorded with that id.
  if (!takenKeys_.contains(virtualKey) && !hotKeys_.contains(virtualKey)) {
    hotKeyId = nextHotKeyId_++;
    hotKeys_[virtualKey] = {id, std::string(receiver), hotKeyId};
  }
  record({.kind = EffectKind::HotKeyRegistered,
          .caption = Text(receiver),
          .a = virtualKey,
          .b = modifiers,
          .id = hotKeyId});
  return hotKeyId;
}

const SimUi::HotKey* SimUi::hotKey(unsigned virtualKey) const {
  const auto it = hotKeys_.find(virtualKey);
  return it == hotKeys_.end() ? nullptr : &it->second;
}

void SimUi::showNotice(std::string_view text, std::string_view caption, unsigned style,
                       unsigned timeoutMs) {
  record({.kind = EffectKind::Notice,
          .text = Text(text),
          .caption = Text(caption),
          .a = style,
          .b = timeoutMs});
  auto modal = std::make_shared<SimModal>(SimModal{.kind = SimModal::Kind::Notice,
                                                   .text = Text(text),
                                                   .caption = Text(caption),
                                                   .style = style});
  // The notice ends when the test presses OK or when timeoutMs passes; with 0 it waits only for
  // tasks already due now.
  runModal(modal, scheduler_.now() + timeoutMs);
}

int SimUi::messageBox(std::string_view text, std::string_view caption, unsigned style) {
  record(
      {.kind = EffectKind::MessageBox, .text = Text(text), .caption = Text(caption), .a = style});
  auto modal = std::make_shared<SimModal>(SimModal{.kind = SimModal::Kind::MessageBox,
                                                   .text = Text(text),
                                                   .caption = Text(caption),
                                                   .style = style});
  // With no deadline, only the test's answer or OK ends the wait.
  runModal(modal, std::nullopt);
  return modal->answer;
}

FileChoice SimUi::runOpenFileDialog(WindowId id, std::string_view dialog) {
  SimControl& c = control(window(id), dialog);
  record({.kind = EffectKind::OpenFileDialog, .text = Text(dialog)});
  auto modal = std::make_shared<SimModal>(
      SimModal{.kind = SimModal::Kind::OpenFileDialog, .caption = Text(dialog)});
  runModal(modal, std::nullopt);
  // Each dialog control keeps its last chosen file, so cancelling returns the previous choice
  // again.
  if (modal->chosenFile) c.lastChosenFile = *modal->chosenFile;
  return {c.lastChosenFile, modal->unusableFileChosen};
}

void SimUi::runModal(const std::shared_ptr<SimModal>& modal, std::optional<std::int64_t> deadline) {
  modals_.push_back(modal);
  scheduler_.runUntil([&modal] { return modal->closed; }, deadline);
  // Removed once closed, so the box below becomes topModal again.
  std::erase(modals_, modal);
}

void SimUi::beep() { record({.kind = EffectKind::Beep}); }

void SimUi::wait(unsigned ms) {
  // Runs every task due within ms, then returns.
  waitUntil([] { return false; }, ms);
}

bool SimUi::waitUntil(const std::function<bool()>& done, unsigned timeoutMs) {
  return scheduler_.runUntil(done, scheduler_.now() + timeoutMs);
}

SimWindow* SimUi::findWindow(std::string_view name) {
  // Ids rise, so walking from the end finds the newest open window of that name and passes over
  // destroyed ones.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (!it->second->destroyed && it->second->layout->name == name) return it->second.get();
  }
  return nullptr;
}

SimWindow& SimUi::window(WindowId id) {
  const auto it = windows_.find(id);
  if (it == windows_.end()) throw std::logic_error("no window " + std::to_string(id));
  return *it->second;
}

SimControl& SimUi::control(SimWindow& w, std::string_view name) {
  const auto it = w.controls.find(name);
  if (it == w.controls.end()) {
    throw std::logic_error("no control " + std::string(name) + " in " +
                           std::string(w.layout->name));
  }
  return it->second;
}

bool SimUi::effectivelyVisible(SimWindow& w, std::string_view name) {
  const SimControl& c = control(w, name);
  // The spec's group names a container control. A control counts as visible only if it and that
  // container are visible, and an empty group leaves just its own flag.
  return c.visible && (c.spec->group.empty() || control(w, c.spec->group).visible);
}

void SimUi::raise(SimWindow& w, Event event) {
  event.window = w.id;
  w.sink->onEvent(event);
}

void SimUi::requestClose(SimWindow& w) {
  // The sink decides; a false answer keeps the window open and raises nothing more.
  if (w.sink->onCloseRequested(w.id)) destroyWindow(w.id);
}

std::shared_ptr<SimModal> SimUi::topModal() const {
  return modals_.empty() ? nullptr : modals_.back();
}

void SimUi::record(Effect effect) {
  effect.at = scheduler_.now();
  effects_.record(std::move(effect));
}

}  // namespace vesmo::sim
