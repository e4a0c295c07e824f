/*
 * Builds windows from a WindowLayout: the constructor registers one window class, and createWindow
 * makes the top-level window, passing its state as the creation parameter, then makes its
 * controls, menu states and timers and raises Created. Each control's Win32 class and style follow
 * from its kind; timers and file dialogs get no window. Controls are made at zero size and placed
 * by layOut once all exist; a control's id is kFirstControlId plus its index, an up-down's
 * kFirstUpDownId plus the same index.
 */
#include <windows.h>
// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include "platform/win32/dpi_win.h"
#include "platform/win32/gbk_win.h"
#include "platform/win32/ui_win.h"
#include "resource_ids.h"

namespace vesmo::win {
namespace {

constexpr wchar_t kWindowClassName[] = L"VesmoWindow";

// The Win32 class name, style and extended style for one control kind.
struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD exStyle;
};

// Kinds without a window (Timer, OpenFileDialog) give a null name, which createControl takes as
// nothing to make.
ControlClass controlClass(const ControlSpec& spec) {
  switch (spec.kind) {
    case ControlKind::Label:
      return {L"Static", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case ControlKind::Button:
      return {L"Button", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case ControlKind::CheckBox:
      return {L"Button", BS_AUTOCHECKBOX | WS_TABSTOP, 0};
    case ControlKind::RadioButton:
      // Radios get no tab stop of their own; WS_GROUP is added in createControl for the first of a
      // run.
      return {L"Button", BS_AUTORADIOBUTTON, 0};
    case ControlKind::GroupBox:
      return {L"Button", BS_GROUPBOX, 0};
    case ControlKind::ComboBox:
      return {L"ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    case ControlKind::ListBox:
      return {L"ListBox", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case ControlKind::EditBox:
    case ControlKind::SpinEditBox:
      // A spin edit box is a plain edit box; its up-down is a window of its own.
      return {L"Edit", DWORD(ES_AUTOHSCROLL | WS_TABSTOP | (spec.centred ? ES_CENTER : ES_LEFT)),
              WS_EX_CLIENTEDGE};
    case ControlKind::Timer:
    case ControlKind::OpenFileDialog:
      break;
  }
  return {nullptr, 0, 0};
}

// The first group box whose name equals the radio's group; null if none.
const ControlSpec* groupOf(const WindowLayout& layout, const ControlSpec& radio) {
  for (const ControlSpec& spec : layout.controls) {
    if (spec.kind == ControlKind::GroupBox && spec.name == radio.group) return &spec;
  }
  return nullptr;
}

// Radios sit in their group box's frame but are children of the window, so
// that their clicks reach it.
Rect placeOf(const WindowLayout& layout, const ControlSpec& spec) {
  Rect rect = spec.rect;
  if (spec.kind != ControlKind::RadioButton) return rect;
  if (const ControlSpec* group = groupOf(layout, spec)) {
    // A radio's rect is relative to its group box: at (10, 20) in a box at (100, 50) it lands at
    // (110, 70) in the window.
    rect.left += group->rect.left;
    rect.top += group->rect.top;
  }
  return rect;
}

bool startsVisible(const WindowLayout& layout, const ControlSpec& spec) {
  if (spec.kind != ControlKind::RadioButton) return spec.visible;
  const ControlSpec* group = groupOf(layout, spec);
  // A radio starts hidden if its group box does; one with no matching group follows only its own
  // flag.
  return spec.visible && (!group || group->visible);
}

// Auto radio buttons exclude each other within a run that starts at WS_GROUP.
bool startsGroup(const WindowLayout& layout, size_t index) {
  const ControlSpec& spec = layout.controls[index];
  // Every non-radio control, and the first in the layout, starts a group; a radio starts one when
  // the control before it isn't a radio of the same group.
  if (spec.kind != ControlKind::RadioButton || index == 0) return true;
  const ControlSpec& before = layout.controls[index - 1];
  return before.kind != ControlKind::RadioButton || before.group != spec.group;
}

// Loads the icon resource at the given square size; null if it can't be loaded.
HICON loadProgramIcon(HINSTANCE instance, int size) {
  return HICON(LoadImageW(instance, MAKEINTRESOURCEW(VESMO_ICON_ID), IMAGE_ICON, size, size,
                          LR_DEFAULTCOLOR));
}

}  // namespace

WinUi::WinUi(HINSTANCE instance)
    : instance_(instance),
      bigIcon_(loadProgramIcon(instance, GetSystemMetrics(SM_CXICON))),
      smallIcon_(loadProgramIcon(instance, GetSystemMetrics(SM_CXSMICON))) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour index plus one is how a class brush names a system colour.
  windowClass.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClassName;
  windowClass_ = RegisterClassExW(&windowClass);
  // The shell broadcasts this registered message when the taskbar is made again.
  taskbarCreatedMessage_ = RegisterWindowMessageW(L"TaskbarCreated");
}

std::shared_ptr<WindowState> WinUi::createWindow(const WindowLayout& layout, EventSink& sink,
                                                 bool isStartWindow, HWND owner) {
  auto window = std::make_shared<WindowState>();
  window->ui = this;
  window->id = nextWindowId_++;
  window->layout = &layout;
  window->sink = &sink;
  window->isStartWindow = isStartWindow;
  // Entered before CreateWindowExW, whose messages come during the call, and removed again if the
  // call fails.
  windows_[window->id] = window;

  // Only the start window minimises; a dialog has a close box and no icon, and
  // as a popup stays above the window that owns it.
  const DWORD style = WS_CAPTION | WS_SYSMENU | (isStartWindow ? WS_MINIMIZEBOX : WS_POPUP);
  // A layout with an icon gets it on the caption below; one without gets a dialog frame instead.
  const DWORD exStyle = layout.hasIcon ? 0 : WS_EX_DLGMODALFRAME;
  const int dpi = systemDpi();
  const Rect r = scaled(layout.rect, dpi);
  if (!CreateWindowExW(exStyle, kWindowClassName, toDisplayText(layout.title).c_str(), style,
                       r.left, r.top, r.width, r.height, owner, nullptr, instance_, window.get())) {
    windows_.erase(window->id);
    return nullptr;
  }
  // A monitor of its own DPI, where the system has them, sizes the window anew.
  if (const int own = windowDpi(window->handle); own != dpi) {
    SetWindowPos(window->handle, nullptr, 0, 0, scaled(layout.rect.width, own),
                 scaled(layout.rect.height, own), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (layout.hasIcon) {
    SendMessageW(window->handle, WM_SETICON, ICON_BIG, LPARAM(bigIcon_.get()));
    SendMessageW(window->handle, WM_SETICON, ICON_SMALL, LPARAM(smallIcon_.get()));
  }
  // Controls come after the window exists, since it is their parent.
  createControls(*window);
  for (const MenuSpec& menu : layout.menus) {
    MenuState& state = window->menus.emplace_back(MenuState{&menu, {}});
    // Each menu item's visibility starts from its spec and is kept per window.
    for (const MenuItemSpec& item : menu.items) state.visible.push_back(item.visible);
  }
  for (size_t i = 0; i < layout.controls.size(); ++i) {
    const ControlSpec& spec = layout.controls[i];
    if (spec.kind == ControlKind::Timer && spec.timerPeriod != 0) {
      // The same id setTimerPeriod computes: kFirstControlId plus the control's index.
      SetTimer(window->handle, kFirstControlId + i, UINT(spec.timerPeriod), nullptr);
    }
  }
  // ready is set only after controls, menus and timers exist, just before Created is raised.
  window->ready = true;
  raise(*window, EventKind::Created);
  return window;
}

void WinUi::createControls(WindowState& window) {
  // One state per spec, made before any control, so indexes match the layout's and the vector
  // isn't reallocated while controls are made.
  window.controls.resize(window.layout->controls.size());
  for (size_t i = 0; i < window.controls.size(); ++i) {
    window.controls[i].spec = &window.layout->controls[i];
    createControl(window, i, startsGroup(*window.layout, i));
  }
  layOut(window, windowDpi(window.handle));
  // A group box draws only its frame; its radios must lie above it to show.
  for (const ControlState& control : window.controls) {
    if (control.spec->kind == ControlKind::GroupBox) {
      SetWindowPos(control.handle, HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
}

void WinUi::createControl(WindowState& window, size_t index, bool startsGroup) {
  ControlState& control = window.controls[index];
  const ControlSpec& spec = *control.spec;
  ControlClass kind = controlClass(spec);
  if (!kind.name) return;
  // On a failed load the caption stays and the style gets no BS_BITMAP.
  if (spec.pictureId != 0) {
    control.picture.reset(HBITMAP(LoadImageW(instance_, MAKEINTRESOURCEW(spec.pictureId),
                                             IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (control.picture) kind.style |= BS_BITMAP;
  }
  control.place = placeOf(*window.layout, spec);
  const bool spins = spec.kind == ControlKind::SpinEditBox;
  const bool dropsDown = spec.kind == ControlKind::ComboBox;
  // Hidden and disabled states come from the spec at creation; a radio in a hidden group box
  // starts hidden.
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.style | (startsGroup ? WS_GROUP : 0) |
                      (startsVisible(*window.layout, spec) ? WS_VISIBLE : 0) |
                      (spec.enabled ? 0 : WS_DISABLED);
  // Placed, with font and picture, once all controls exist (layOut).
  control.handle = CreateWindowExW(kind.exStyle, kind.name, toDisplayText(spec.caption).c_str(),
                                   style, 0, 0, 0, 0, window.handle,
                                   HMENU(INT_PTR(kFirstControlId + index)), instance_, nullptr);
  // A control that failed to be made keeps a null handle, which the text, check and item calls
  // then skip.
  if (!control.handle) return;

  if (dropsDown) {
    for (std::string_view item : spec.items) {
      // Items go into the stored list and the control in the same order, so their indexes match.
      control.items.emplace_back(item);
      SendMessageW(control.handle, CB_ADDSTRING, 0, LPARAM(toDisplayText(item).c_str()));
    }
    // Unlike the user's pick, this raises no item-selected event.
    if (spec.selectedItem >= 0) SendMessageW(control.handle, CB_SETCURSEL, spec.selectedItem, 0);
  }
  if (spec.kind == ControlKind::ListBox) {
    // Subclassed with the control's index as subclass id and its window state as reference data.
    SetWindowSubclass(control.handle, listBoxProc, index, DWORD_PTR(&window));
  }
  if (spins) createUpDown(window, index);
}

void WinUi::createUpDown(WindowState& window, size_t index) {
  ControlState& control = window.controls[index];
  const ControlSpec& spec = *control.spec;
  // The up-down's visible and enabled states follow the spin box's own spec flags, not its
  // group's.
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | UDS_SETBUDDYINT | UDS_ARROWKEYS |
                      UDS_NOTHOUSANDS | (spec.visible ? WS_VISIBLE : 0) |
                      (spec.enabled ? 0 : WS_DISABLED);
  control.upDown = CreateWindowExW(0, UPDOWN_CLASSW, L"", style, 0, 0, 0, 0, window.handle,
                                   HMENU(INT_PTR(kFirstUpDownId + index)), instance_, nullptr);
  // UDS_SETBUDDYINT makes the up-down write its value into this edit box as an integer, with no
  // thousands separators.
  SendMessageW(control.upDown, UDM_SETBUDDY, WPARAM(control.handle), 0);
  // The 32-bit form of the range, so limits beyond 16 bits fit.
  SendMessageW(control.upDown, UDM_SETRANGE32, WPARAM(spec.spinMin), LPARAM(spec.spinMax));
}

void WinUi::showCreated(WindowState& window) {
  // Nothing to show when the window handle was never set.
  if (!window.handle) return;
  ShowWindow(window.handle, SW_SHOW);
  UpdateWindow(window.handle);
  SetForegroundWindow(window.handle);
}

}  // namespace vesmo::win
