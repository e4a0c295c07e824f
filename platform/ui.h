#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/events.h"
#include "platform/layout.h"
#include "platform/text.h"

namespace vesmo {

enum class DisplayState { Normal, Minimised };

struct FileChoice {
  Text path;
  // The user chose a file whose path no GBK text names; `path` is then what
  // a cancel gives.
  bool unusable = false;
};

// Message box styles and answers, as the system numbers them.
inline constexpr unsigned kBoxYesNo = 0x04;
inline constexpr unsigned kIconError = 0x10;
inline constexpr unsigned kIconWarning = 0x30;
inline constexpr unsigned kIconInformation = 0x40;
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// Windows, controls, menus, timers, the tray icon, hot keys and modal boxes.
// Controls, timers and open-file dialogs are named as their window's layout
// names them; menu items by their captions. An index of -1 or past the end
// names no item: reading it gives the empty text, changing it does nothing.
class Ui {
 public:
  virtual ~Ui() = default;

  // Creates the window from its layout, raises its created event, shows it.
  virtual WindowId createStartWindow(const WindowLayout& layout, EventSink& sink) = 0;
  // Dispatches events of every window until the program ends.
  virtual void runMessageLoop() = 0;
  // Creates the dialog afresh from its layout, raises its created event, and
  // dispatches events until the dialog is destroyed. The dialog stays in front
  // of the start window, or of the modal dialog already open, which takes no
  // input until the dialog is destroyed.
  virtual void runModalDialog(const WindowLayout& layout, EventSink& sink) = 0;
  virtual void destroyWindow(WindowId window) = 0;
  // Puts the window in front of all others and gives it the input.
  virtual void bringToFront(WindowId window) = 0;

  virtual void setWindowVisible(WindowId window, bool visible) = 0;
  virtual DisplayState displayState(WindowId window) = 0;
  // Raises the moved event, as the user's own minimise or restore does.
  virtual void setDisplayState(WindowId window, DisplayState state) = 0;

  virtual Text text(WindowId window, std::string_view control) = 0;
  virtual void setText(WindowId window, std::string_view control, std::string_view text) = 0;
  virtual bool checked(WindowId window, std::string_view control) = 0;
  virtual void setEnabled(WindowId window, std::string_view control, bool enabled) = 0;
  virtual void setVisible(WindowId window, std::string_view control, bool visible) = 0;

  // Combo boxes and the list box. The list box keeps every item's bytes as
  // they were given, whatever it shows.
  virtual int itemCount(WindowId window, std::string_view control) = 0;
  virtual int currentIndex(WindowId window, std::string_view control) = 0;
  virtual Text itemText(WindowId window, std::string_view control, int index) = 0;
  virtual void appendItem(WindowId window, std::string_view control, std::string_view text) = 0;
  // The same as appending each in turn, at a cost that suits a long list.
  virtual void appendItems(WindowId window, std::string_view control,
                           const std::vector<Text>& texts) = 0;
  virtual void insertItem(WindowId window, std::string_view control, int index,
                          std::string_view text) = 0;
  virtual void removeItem(WindowId window, std::string_view control, int index) = 0;
  virtual void clearItems(WindowId window, std::string_view control) = 0;

  // 0 stops the timer; any other period (re)starts it.
  virtual void setTimerPeriod(WindowId window, std::string_view timer, std::int32_t ms) = 0;

  virtual void setMenuItemVisible(WindowId window, std::string_view item, bool visible) = 0;
  // Offers the entry's visible items at the mouse pointer; returns at once, and
  // a chosen item raises its menu-selected event.
  virtual void popUpMenu(WindowId window, std::string_view menu) = 0;

  // Putting it up again replaces it: the window has at most one.
  virtual void putUpTrayIcon(WindowId window, std::string_view tip) = 0;
  virtual void removeTrayIcon(WindowId window) = 0;

  // Presses of the key raise the hot-key event of `receiver` with the returned
  // id; a registration that fails returns 0, which no press carries.
  virtual int registerHotKey(WindowId window, std::string_view receiver, unsigned modifiers,
                             unsigned virtualKey) = 0;

  // The modal calls below run nested loops: timers, hot keys, the tray icon and
  // every window's events go on being dispatched until they return.

  // The self-closing notice: no owner window, an OK button; returns when OK is
  // pressed or the time-out has passed.
  virtual void showNotice(std::string_view text, std::string_view caption, unsigned style,
                          unsigned timeoutMs) = 0;
  // No owner window; returns the answer.
  virtual int messageBox(std::string_view text, std::string_view caption, unsigned style) = 0;
  // The full path of the chosen file as a GBK text, each folder or file name
  // that holds characters GBK lacks in its short form; after a cancel, the
  // file chosen the last time this dialog was confirmed, or the empty text.
  virtual FileChoice runOpenFileDialog(WindowId window, std::string_view dialog) = 0;
  virtual void beep() = 0;
  // Returns when `ms` have passed.
  virtual void wait(unsigned ms) = 0;
  // Returns true once `done` holds, false when `timeoutMs` have passed first.
  // `done` is looked at whenever the thread wakes, so whatever makes it true
  // on another thread must wake the thread (the HTTP reads do).
  virtual bool waitUntil(const std::function<bool()>& done, unsigned timeoutMs) = 0;
};

}  // namespace vesmo
