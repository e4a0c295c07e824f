/*
 * Carries out WinUi's per-window and per-control calls by finding a window by its id and a control
 * by its layout name, then acting on its Win32 handle. Combo and list box items are kept twice: as
 * Text in the control's items vector and as display text in the control, and each item call
 * changes both at the same index so the two stay in step. Calls on an unknown window or control,
 * or on a control of the wrong kind, do nothing and return an empty, zero or -1 value.
 */
#include "platform/win32/ui_win.h"

#include <string>

#include "platform/win32/gbk_win.h"

namespace vesmo::win {
namespace {

// The messages that differ between combo and list boxes for the same item operation, so one item
// method serves both kinds.
struct ItemMessages {
  UINT add;
  UINT insert;
  UINT remove;
  UINT reset;
  UINT currentIndex;
};

constexpr ItemMessages kComboBoxMessages{CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING,
                                         CB_RESETCONTENT, CB_GETCURSEL};
constexpr ItemMessages kListBoxMessages{LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING,
                                        LB_RESETCONTENT, LB_GETCURSEL};

// Combo and list boxes keep their items beside the control; others have none.
const ItemMessages* itemMessages(const ControlState* control) {
  // A control with no window handle gets no item messages, so every item call skips it.
  if (!control || !control->handle) return nullptr;
  if (control->spec->kind == ControlKind::ComboBox) return &kComboBoxMessages;
  if (control->spec->kind == ControlKind::ListBox) return &kListBoxMessages;
  return nullptr;
}

bool isButtonKind(ControlKind kind) {
  return kind == ControlKind::Button || kind == ControlKind::CheckBox ||
         kind == ControlKind::RadioButton;
}

// Sizes the buffer for the text plus its terminating null, then trims to the count GetWindowTextW
// returns; a failed read gives an empty string.
std::wstring windowText(HWND handle) {
  std::wstring text(size_t(GetWindowTextLengthW(handle)) + 1, L'\0');
  text.resize(size_t(GetWindowTextW(handle, text.data(), int(text.size()))));
  return text;
}

void show(HWND handle, bool visible) {
  // SW_SHOWNA shows the control without activating it.
  if (handle) ShowWindow(handle, visible ? SW_SHOWNA : SW_HIDE);
}

}  // namespace

// Null for an id windows_ doesn't hold.
WindowState* WinUi::find(WindowId window) {
  const auto found = windows_.find(window);
  return found == windows_.end() ? nullptr : found->second.get();
}

// A linear search by spec name; the first match wins, so a later control with a duplicate name is
// never found.
ControlState* WinUi::findControl(WindowId window, std::string_view name) {
  WindowState* state = find(window);
  if (!state) return nullptr;
  for (ControlState& control : state->controls) {
    if (control.spec->name == name) return &control;
  }
  return nullptr;
}

WindowId WinUi::createStartWindow(const WindowLayout& layout, EventSink& sink) {
  const std::shared_ptr<WindowState> window = createWindow(layout, sink, true);
  // Zero stands for failure, since window ids start at 1.
  if (!window) return 0;
  showCreated(*window);
  return window->id;
}

void WinUi::destroyWindow(WindowId window) {
  WindowState* state = find(window);
  if (!state) return;
  endModal(*state);
  DestroyWindow(state->handle);
}

void WinUi::bringToFront(WindowId window) {
  WindowState* state = find(window);
  if (!state) return;
  // Hidden with its minimised owner, it comes back alone.
  ShowWindow(state->handle, SW_SHOW);
  BringWindowToTop(state->handle);
  SetForegroundWindow(state->handle);
}

void WinUi::setWindowVisible(WindowId window, bool visible) {
  if (WindowState* state = find(window)) ShowWindow(state->handle, visible ? SW_SHOW : SW_HIDE);
}

DisplayState WinUi::displayState(WindowId window) {
  WindowState* state = find(window);
  // An unknown window reads as Normal.
  return state && IsIconic(state->handle) ? DisplayState::Minimised : DisplayState::Normal;
}

void WinUi::setDisplayState(WindowId window, DisplayState display) {
  WindowState* state = find(window);
  if (!state) return;
  const HWND handle = state->handle;
  if (display == DisplayState::Minimised) {
    // Minimising shows a hidden window: one minimised already stays as it is.
    if (!IsIconic(handle)) ShowWindow(handle, SW_MINIMIZE);
  } else {
    // SW_RESTORE both un-minimises and shows a hidden window.
    ShowWindow(handle, SW_RESTORE);
    // An open modal dialog keeps the input, and the front.
    const HWND front = modalDialogs_.empty() ? handle : modalOwner();
    BringWindowToTop(front);
    SetForegroundWindow(front);
  }
}

Text WinUi::text(WindowId window, std::string_view control) {
  ControlState* state = findControl(window, control);
  if (!state) return {};
  // For item controls the text is the stored item at the current selection; with none selected the
  // index is -1 and itemText returns empty.
  if (const ItemMessages* messages = itemMessages(state)) {
    return itemText(window, control,
                    int(SendMessageW(state->handle, messages->currentIndex, 0, 0)));
  }
  // An open-file dialog has no window; its text is the last file chosen in it.
  if (state->spec->kind == ControlKind::OpenFileDialog) return state->lastChosenFile;
  return state->handle ? toGbk(windowText(state->handle)) : Text{};
}

void WinUi::setText(WindowId window, std::string_view control, std::string_view text) {
  ControlState* state = findControl(window, control);
  // An edit box reports the change itself, as it does for the user's typing.
  if (state && state->handle && !itemMessages(state)) {
    // Combo and list boxes are left alone: their text comes from their selected item.
    SetWindowTextW(state->handle, toDisplayText(text).c_str());
  }
}

bool WinUi::checked(WindowId window, std::string_view control) {
  ControlState* state = findControl(window, control);
  // False for a control that isn't a button kind or has no window; only BST_CHECKED counts, so an
  // indeterminate check reads as false.
  return state && state->handle && isButtonKind(state->spec->kind) &&
         SendMessageW(state->handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void WinUi::setEnabled(WindowId window, std::string_view control, bool enabled) {
  ControlState* state = findControl(window, control);
  if (!state) return;
  if (state->handle) EnableWindow(state->handle, enabled);
  // A spin edit box's up-down is enabled or disabled with it.
  if (state->upDown) EnableWindow(state->upDown, enabled);
}

void WinUi::setVisible(WindowId window, std::string_view control, bool visible) {
  ControlState* state = findControl(window, control);
  if (!state) return;
  show(state->handle, visible);
  show(state->upDown, visible);
  // Only a group box takes other controls along; radios belong to it when their group equals its
  // name.
  if (state->spec->kind != ControlKind::GroupBox) return;
  // A group box takes its radios along; their checks stay as they are.
  for (ControlState& radio : find(window)->controls) {
    if (radio.spec->kind == ControlKind::RadioButton && radio.spec->group == control) {
      show(radio.handle, visible);
    }
  }
}

int WinUi::itemCount(WindowId window, std::string_view control) {
  ControlState* state = findControl(window, control);
  // Counted from the stored items, which mirror the control's.
  return itemMessages(state) ? int(state->items.size()) : 0;
}

int WinUi::currentIndex(WindowId window, std::string_view control) {
  ControlState* state = findControl(window, control);
  const ItemMessages* messages = itemMessages(state);
  if (!messages) return -1;
  const LRESULT index = SendMessageW(state->handle, messages->currentIndex, 0, 0);
  // The control's selection is checked against the stored items: no selection (-1) or an index
  // beyond them gives -1.
  return index >= 0 && size_t(index) < state->items.size() ? int(index) : -1;
}

Text WinUi::itemText(WindowId window, std::string_view control, int index) {
  ControlState* state = findControl(window, control);
  // Read from the stored copy, so the original Text comes back without converting the control's
  // display text.
  if (!itemMessages(state) || index < 0 || size_t(index) >= state->items.size()) return {};
  return state->items[size_t(index)];
}

void WinUi::appendItem(WindowId window, std::string_view control, std::string_view text) {
  ControlState* state = findControl(window, control);
  const ItemMessages* messages = itemMessages(state);
  if (!messages) return;
  state->items.emplace_back(text);
  // The stored item keeps the original Text; the control gets its display form.
  SendMessageW(state->handle, messages->add, 0, LPARAM(toDisplayText(text).c_str()));
}

void WinUi::appendItems(WindowId window, std::string_view control, const std::vector<Text>& texts) {
  ControlState* state = findControl(window, control);
  const ItemMessages* messages = itemMessages(state);
  if (!messages) return;
  const HWND handle = state->handle;
  // One reservation for the whole batch, so the stored vector grows once.
  state->items.reserve(state->items.size() + texts.size());
  // Redrawing is off during the adds and turned back on, with a full repaint, once they are done.
  SendMessageW(handle, WM_SETREDRAW, FALSE, 0);
  if (state->spec->kind == ControlKind::ListBox) {
    // A GBK byte never gives more than one UTF-16 unit.
    size_t units = 0;
    // Each text counts one unit more for its null: two texts of 3 and 4 bytes reserve (4 + 5) * 2
    // = 18 bytes.
    for (const Text& text : texts) units += text.size() + 1;
    SendMessageW(handle, LB_INITSTORAGE, WPARAM(texts.size()), LPARAM(units * sizeof(wchar_t)));
  }
  // Straight to the class's own procedure: a subclass in between costs far
  // more per message than the add itself, and adds nothing to it.
  const auto classProcedure = WNDPROC(GetClassLongPtrW(handle, GCLP_WNDPROC));
  for (const Text& text : texts) {
    state->items.push_back(text);
    CallWindowProcW(classProcedure, handle, messages->add, 0, LPARAM(toDisplayText(text).c_str()));
  }
  SendMessageW(handle, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(handle, nullptr, TRUE);
}

void WinUi::insertItem(WindowId window, std::string_view control, int index,
                       std::string_view text) {
  ControlState* state = findControl(window, control);
  const ItemMessages* messages = itemMessages(state);
  // Inserting at the count is appending; further out names no place.
  if (!messages || index < 0 || size_t(index) > state->items.size()) return;
  // The stored item goes in at the same index the control gets, keeping both in order; with 3
  // items, index 3 appends.
  state->items.emplace(state->items.begin() + index, text);
  SendMessageW(state->handle, messages->insert, WPARAM(index), LPARAM(toDisplayText(text).c_str()));
}

void WinUi::removeItem(WindowId window, std::string_view control, int index) {
  ControlState* state = findControl(window, control);
  const ItemMessages* messages = itemMessages(state);
  if (!messages || index < 0 || size_t(index) >= state->items.size()) return;
  // The item leaves both lists at the same index.
  state->items.erase(state->items.begin() + index);
  SendMessageW(state->handle, messages->remove, WPARAM(index), 0);
}

void WinUi::clearItems(WindowId window, std::string_view control) {
  ControlState* state = findControl(window, control);
  const ItemMessages* messages = itemMessages(state);
  if (!messages) return;
  state->items.clear();
  SendMessageW(state->handle, messages->reset, 0, 0);
}

void WinUi::setTimerPeriod(WindowId window, std::string_view timer, std::int32_t ms) {
  WindowState* state = find(window);
  ControlState* control = findControl(window, timer);
  if (!control || control->spec->kind != ControlKind::Timer) return;
  // A timer's id is kFirstControlId plus its index in controls, as createWindow gives it: the
  // control at index 3 has kFirstControlId + 3.
  const UINT_PTR id = kFirstControlId + UINT_PTR(control - state->controls.data());
  // A period of zero stops the timer; any other value starts it, or replaces its period if it
  // runs.
  if (ms == 0) {
    KillTimer(state->handle, id);
  } else {
    SetTimer(state->handle, id, UINT(ms), nullptr);
  }
}

}  // namespace vesmo::win
