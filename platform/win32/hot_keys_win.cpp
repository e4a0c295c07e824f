/*
 * Registers a system hot key for a window and records the index of the control that receives it,
 * keyed by the hot key's id.
 */
#include "platform/win32/ui_win.h"

namespace vesmo::win {

int WinUi::registerHotKey(WindowId window, std::string_view receiver, unsigned modifiers,
                          unsigned virtualKey) {
  WindowState* state = find(window);
  ControlState* control = findControl(window, receiver);
  if (!control) return 0;
  const int id = nextHotKeyId_;
  // The id advances only after a successful registration, so a failed one leaves the id free for
  // the next try. A return of 0 tells the caller it failed.
  if (!RegisterHotKey(state->handle, id, modifiers, virtualKey)) return 0;
  ++nextHotKeyId_;
  state->hotKeys[id] = size_t(control - state->controls.data());
  return id;
}

}  // namespace vesmo::win
