/*
 * A simulated Ui that keeps windows, controls, modal boxes, the popup menu, the tray icon and hot
 * keys as plain data instead of real system objects. Timers are tasks on the shared Scheduler, so
 * they fire in virtual time, and visible actions go to the EffectLog through record. The program
 * calls the Ui overrides, while a test driver inspects and pokes the same state through the public
 * helpers. The driver can raise events, answer the top modal, read the tray and hot keys, and
 * request a window's close.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/sim/effects.h"
#include "platform/sim/scheduler.h"
#include "platform/ui.h"

namespace vesmo::sim {

// One control of a simulated window; which fields matter depends on the control's kind in its
// layout spec.
struct SimControl {
  const ControlSpec* spec = nullptr;
  Text text;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  std::vector<Text> items;
  // -1 means no current item, the same convention the Ui uses for an index that names nothing.
  int current = -1;
  // 0 means the timer is stopped; any other value is its period in milliseconds.
  std::int32_t period = 0;
  Scheduler::TaskId timerTask = 0;
  // Kept per control so a cancelled open-file dialog can give back the file confirmed the last
  // time.
  Text lastChosenFile;
};

struct SimWindow {
  WindowId id = 0;
  const WindowLayout* layout = nullptr;
  EventSink* sink = nullptr;
  // std::less<> lets lookups take a std::string_view without building a std::string first.
  std::map<std::string, SimControl, std::less<>> controls;
  // Keyed by the menu item's caption, as the Ui names menu items.
  std::map<std::string, bool, std::less<>> menuItemVisible;
  bool visible = false;
  bool enabled = true;  // false while a modal dialog in front of it is open
  bool destroyed = false;
  WindowId disabledOwner = 0;  // a modal dialog's: the window it disabled
  DisplayState state = DisplayState::Normal;
};

// A modal box or dialog waiting for its user.
struct SimModal {
  // Notice stands for showNotice, MessageBox for messageBox, and OpenFileDialog for
  // runOpenFileDialog.
  enum class Kind { Notice, MessageBox, OpenFileDialog };
  Kind kind = Kind::Notice;
  Text text;
  Text caption;
  unsigned style = 0;
  bool closed = false;
  // Compared with kAnswerOk, kAnswerYes and kAnswerNo when the modal is a message box.
  int answer = 0;
  std::optional<Text> chosenFile;
  // Mirrors FileChoice::unusable, the case where the chosen path cannot be named in GBK.
  bool unusableFileChosen = false;
};

// The menu offered by popUpMenu, held until the driver chooses an item or clears it.
struct SimPopup {
  WindowId window = 0;
  std::vector<Text> items;
};

// Windows and controls as plain state, driven in virtual time.
class SimUi final : public Ui {
 public:
  // Only references are kept, so the scheduler and the effect log must outlive this object.
  SimUi(Scheduler& scheduler, EffectLog& effects) : scheduler_(scheduler), effects_(effects) {}

  WindowId createStartWindow(const WindowLayout& layout, EventSink& sink) override;
  void runMessageLoop() override;
  void runModalDialog(const WindowLayout& layout, EventSink& sink) override;
  void destroyWindow(WindowId window) override;
  void bringToFront(WindowId window) override;
  void setWindowVisible(WindowId window, bool visible) override;
  DisplayState displayState(WindowId window) override;
  void setDisplayState(WindowId window, DisplayState state) override;
  Text text(WindowId window, std::string_view control) override;
  void setText(WindowId window, std::string_view control, std::string_view text) override;
  bool checked(WindowId window, std::string_view control) override;
  void setEnabled(WindowId window, std::string_view control, bool enabled) override;
  void setVisible(WindowId window, std::string_view control, bool visible) override;
  int itemCount(WindowId window, std::string_view control) override;
  int currentIndex(WindowId window, std::string_view control) override;
  Text itemText(WindowId window, std::string_view control, int index) override;
  void appendItem(WindowId window, std::string_view control, std::string_view text) override;
  void appendItems(WindowId window, std::string_view control,
                   const std::vector<Text>& texts) override;
  void insertItem(WindowId window, std::string_view control, int index,
                  std::string_view text) override;
  void removeItem(WindowId window, std::string_view control, int index) override;
  void clearItems(WindowId window, std::string_view control) override;
  void setTimerPeriod(WindowId window, std::string_view timer, std::int32_t ms) override;
  void setMenuItemVisible(WindowId window, std::string_view item, bool visible) override;
  void popUpMenu(WindowId window, std::string_view menu) override;
  void putUpTrayIcon(WindowId window, std::string_view tip) override;
  void removeTrayIcon(WindowId window) override;
  int registerHotKey(WindowId window, std::string_view receiver, unsigned modifiers,
                     unsigned virtualKey) override;
  void showNotice(std::string_view text, std::string_view caption, unsigned style,
                  unsigned timeoutMs) override;
  int messageBox(std::string_view text, std::string_view caption, unsigned style) override;
  FileChoice runOpenFileDialog(WindowId window, std::string_view dialog) override;
  void beep() override;
  void wait(unsigned ms) override;
  bool waitUntil(const std::function<bool()>& done, unsigned timeoutMs) override;

  // For the test driver; all of these run on the program's side.
  SimWindow* findWindow(std::string_view name);  // the newest open one
  SimWindow& window(WindowId id);
  SimControl& control(SimWindow& window, std::string_view name);
  bool effectivelyVisible(SimWindow& window, std::string_view name);
  void raise(SimWindow& window, Event event);
  void requestClose(SimWindow& window);
  std::shared_ptr<SimModal> topModal() const;
  // Returned by mutable reference, so the driver can reset it once a choice has been made.
  std::optional<SimPopup>& popup() { return popup_; }
  // Window ids start at 1, so a tray window of 0 means that no icon is up.
  bool trayIconShown() const { return trayWindow_ != 0; }
  const Text& trayTip() const { return trayTip_; }
  WindowId trayWindow() const { return trayWindow_; }
  void takeHotKey(unsigned virtualKey) { takenKeys_.insert(virtualKey); }
  struct HotKey {
    WindowId window;
    std::string receiver;
    int id;
  };
  const HotKey* hotKey(unsigned virtualKey) const;

 private:
  WindowId create(const WindowLayout& layout, EventSink& sink);
  void startTimer(SimWindow& window, SimControl& timer);
  void runModal(const std::shared_ptr<SimModal>& modal, std::optional<std::int64_t> deadline);
  void record(Effect effect);

  Scheduler& scheduler_;
  EffectLog& effects_;
  // Each window lives in its own heap block, so pointers returned by findWindow and window stay
  // valid while the entry stays in the map.
  std::map<WindowId, std::unique_ptr<SimWindow>> windows_;
  // Counting starts at 1 so that 0 can mean no window in startWindow_, trayWindow_ and
  // disabledOwner.
  WindowId nextWindow_ = 1;
  WindowId startWindow_ = 0;
  bool quit_ = false;
  std::deque<std::shared_ptr<SimModal>> modals_;
  std::optional<SimPopup> popup_;
  WindowId trayWindow_ = 0;
  Text trayTip_;
  std::vector<WindowId> modalDialogs_;  // the open ones, the newest last
  std::set<unsigned> takenKeys_;
  // Keyed by virtual key, which is what the driver's hotKey lookup takes.
  std::map<unsigned, HotKey> hotKeys_;
  // Starts at 1 because the Ui reserves id 0 for a failed registration.
  int nextHotKeyId_ = 1;
};

}  // namespace vesmo::sim
