/*
 * Turns the Win32 messages of the toolkit's windows into events for each window's sink. windowProc
 * finds the WindowState stored in the window's user data at WM_NCCREATE, holds a shared reference
 * to it for the length of the call, and passes the message to handleMessage, which decodes
 * commands, timers, hot keys, tray callbacks, placement changes and closing. handleCommand tells
 * menu items from controls by their ids. raise drops events until the window is ready and again
 * once forget has cleared its handle at WM_NCDESTROY. List boxes get a subclass procedure that
 * adds right-button events.
 */
#include <windows.h>
// commctrl.h needs the types of windows.h.
#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include "platform/win32/ui_win.h"

namespace vesmo::win {
namespace {

bool isButtonKind(ControlKind kind) {
  return kind == ControlKind::Button || kind == ControlKind::CheckBox ||
         kind == ControlKind::RadioButton;
}

// The event that a control's notification code stands for, if any.
bool notificationEvent(ControlKind kind, int code, EventKind& event) {
  if (isButtonKind(kind) && code == BN_CLICKED) {
    event = EventKind::Clicked;
  } else if ((kind == ControlKind::EditBox || kind == ControlKind::SpinEditBox) &&
             code == EN_CHANGE) {
    event = EventKind::ContentChanged;
  } else if (kind == ControlKind::ComboBox && code == CBN_SELCHANGE) {
    event = EventKind::ItemSelected;
  } else if (kind == ControlKind::ListBox && code == LBN_DBLCLK) {
    event = EventKind::DoubleClicked;
  } else {
    return false;
  }
  return true;
}

bool placementChanged(LPARAM lParam) {
  const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
  // True if the window moved or was resized; a change of z-order alone, with both flags set,
  // raises no Moved event.
  return !(position->flags & SWP_NOMOVE) || !(position->flags & SWP_NOSIZE);
}

}  // namespace

LRESULT CALLBACK WinUi::windowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* window =
        static_cast<WindowState*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    window->handle = handle;
    SetWindowLongPtrW(handle, GWLP_USERDATA, LONG_PTR(window));
  }
  auto* window = reinterpret_cast<WindowState*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  // Messages that arrive before WM_NCCREATE, or after forget has cleared the slot, get default
  // handling.
  if (!window) return DefWindowProcW(handle, message, wParam, lParam);
  // The WindowState must already be owned by a shared_ptr; this reference keeps it alive even if
  // the handler erases it from windows_.
  const std::shared_ptr<WindowState> keep = window->shared_from_this();
  return window->ui->handleMessage(*window, message, wParam, lParam);
}

LRESULT CALLBACK WinUi::listBoxProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR index, DWORD_PTR state) {
  // index is the control's place in window.controls and state the WindowState pointer, both given
  // when the subclass was set; the subclass is removed as the list box is destroyed.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(handle, listBoxProc, index);
  const LRESULT result = DefSubclassProc(handle, message, wParam, lParam);
  // The list box handles the click first; x and y are in the list box's own client coordinates.
  if (message == WM_RBUTTONDOWN) {
    auto* window = reinterpret_cast<WindowState*>(state);
    const std::shared_ptr<WindowState> keep = window->shared_from_this();
    raise(*window, EventKind::RightButtonDown, window->controls[index].spec->name,
          GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  }
  return result;
}

LRESULT WinUi::handleMessage(WindowState& window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Copied because forget clears window.handle before the WM_NCDESTROY case calls DefWindowProcW.
  const HWND handle = window.handle;
  switch (message) {
    case WM_COMMAND:
      handleCommand(window, LOWORD(wParam), HIWORD(wParam), HWND(lParam));
      return 0;
    case WM_TIMER: {
      // A timer with id 1023 maps to index 23; an id below kFirstControlId wraps to a huge size_t
      // and fails the size check.
      const size_t index = wParam - kFirstControlId;
      if (index < window.controls.size() &&
          window.controls[index].spec->kind == ControlKind::Timer) {
        raise(window, EventKind::TimerPeriod, window.controls[index].spec->name);
      }
      return 0;
    }
    case WM_HOTKEY: {
      const auto receiver = window.hotKeys.find(int(wParam));
      if (receiver != window.hotKeys.end()) {
        raise(window, EventKind::HotKey, window.controls[receiver->second].spec->name, int(wParam),
              HIWORD(lParam));
      }
      return 0;
    }
    case WM_NOTIFY:
      return customDraw(window, *reinterpret_cast<const NMHDR*>(lParam));
    case WM_DPICHANGED:
      changeDpi(window, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case kTrayMessage:
      raise(window, EventKind::TrayNotification, {}, LOWORD(lParam));
      return 0;
    case WM_WINDOWPOSCHANGED: {
      // Default handling, which sends WM_SIZE and WM_MOVE, runs before the Moved event is raised.
      const LRESULT result = DefWindowProcW(handle, message, wParam, lParam);
      if (placementChanged(lParam)) raise(window, EventKind::Moved);
      return result;
    }
    case WM_CLOSE:
      // Before the window is ready it closes without asking; afterwards the sink can keep it open
      // by returning false.
      if (!window.ready || window.sink->onCloseRequested(window.id)) destroyWindow(window.id);
      return 0;
    case WM_DESTROY:
      endModal(window);
      if (window.trayWanted) removeTrayIcon(window.id);
      if (window.isStartWindow) PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      forget(window);
      return DefWindowProcW(handle, message, wParam, lParam);
    default:
      if (message == taskbarCreatedMessage_ && window.trayWanted) {
        sendTrayIcon(window, NIM_ADD);
        return 0;
      }
      return DefWindowProcW(handle, message, wParam, lParam);
  }
}

void WinUi::handleCommand(WindowState& window, int id, int code, HWND from) {
  if (!from) {
    // Menu ids decode as in 2105: item 105, menu 1, index 5. The item < 0 test matters because id
    // 1995 would otherwise divide into menu 0; a nonzero code, such as an accelerator's, is
    // ignored.
    const int item = id - kFirstMenuItemId;
    const size_t menu = size_t(item / kMenuIdStride);
    if (code != 0 || item < 0 || menu >= window.menus.size()) return;
    const auto items = window.menus[menu].spec->items;
    const size_t index = size_t(item % kMenuIdStride);
    if (index < items.size()) raise(window, EventKind::MenuSelected, items[index].caption);
    return;
  }
  const size_t index = size_t(id - kFirstControlId);
  // A command counts only if its sender is the very control stored at that index.
  if (index >= window.controls.size() || window.controls[index].handle != from) return;
  const ControlSpec& spec = *window.controls[index].spec;
  EventKind event{};
  if (notificationEvent(spec.kind, code, event)) raise(window, event, spec.name);
}

void WinUi::raise(WindowState& window, EventKind kind, std::string_view source, int a, int b) {
  // Events are dropped while the window is being built and after forget has cleared its handle.
  if (!window.ready || !window.handle) return;
  window.sink->onEvent({.kind = kind, .window = window.id, .source = source, .a = a, .b = b});
}

void WinUi::forget(WindowState& window) {
  // Clearing the user data first sends any later message straight to DefWindowProcW; the reference
  // held in windowProc keeps this WindowState alive past the erase.
  SetWindowLongPtrW(window.handle, GWLP_USERDATA, 0);
  window.handle = nullptr;
  for (ControlState& control : window.controls) control.handle = control.upDown = nullptr;
  windows_.erase(window.id);
}

}  // namespace vesmo::win
