#pragma once

#include <string_view>

namespace vesmo {

// 0 never names a window.
using WindowId = int;

enum class EventKind {
  Created,           // the window and all its controls exist
  Moved,             // placement or display state changed, minimising included
  TrayNotification,  // a = operation code (kTrayShow, kTrayMenu or another)
  Clicked,           // buttons, check boxes, radio buttons
  ContentChanged,    // edit boxes, also when the program sets their text
  ItemSelected,      // combo boxes, by the user
  DoubleClicked,     // list box item
  RightButtonDown,   // list box; a = x, b = y
  MenuSelected,      // source = the item's caption
  TimerPeriod,       // source = the timer's name
  HotKey,            // source = the receiving control; a = registration id
};

struct Event {
  EventKind kind = EventKind::Created;
  WindowId window = 0;      // the window in which the event arose
  std::string_view source;  // control, menu item or timer name; empty for the window
  int a = 0;
  int b = 0;
};

inline constexpr int kTrayShow = 0x0202;  // left button released on the icon
inline constexpr int kTrayMenu = 0x0205;  // right button released on the icon

class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void onEvent(const Event& event) = 0;
  // The answer false keeps the window open as it was.
  virtual bool onCloseRequested(WindowId window) = 0;
};

}  // namespace vesmo
