#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/layout.h"
#include "platform/text.h"
#include "platform/win32/handles_win.h"

namespace vesmo::win {

class WinUi;

// Ids that another process can rely on to find and work the controls.
inline constexpr int kFirstControlId = 1000;   // + the control's index in its layout
inline constexpr int kFirstUpDownId = 3000;    // + the index of the edit box it belongs to
inline constexpr int kFirstMenuItemId = 2000;  // + kMenuIdStride * menu index + item index
inline constexpr int kMenuIdStride = 100;
inline constexpr UINT kTrayMessage = WM_APP + 1;
inline constexpr UINT kTrayIconId = 1;

struct ControlState {
  const ControlSpec* spec = nullptr;
  HWND handle = nullptr;  // none for timers and open-file dialogs
  HWND upDown = nullptr;
  Rect place;  // in the window's client area, in layout pixels
  Font font;
  Bitmap picture;           // as the resources hold it
  Bitmap scaledPicture;     // at the window's DPI
  Bitmap greyedPicture;     // the same, shown while the control is disabled
  std::vector<Text> items;  // combo and list boxes: each item's bytes as given
  Text lastChosenFile;      // open-file dialogs
};

struct MenuState {
  const MenuSpec* spec = nullptr;
  std::vector<bool> visible;
};

// Kept alive by every window procedure on the stack, so that a handler may
// destroy its own window.
struct WindowState : std::enable_shared_from_this<WindowState> {
  WinUi* ui = nullptr;
  WindowId id = 0;
  const WindowLayout* layout = nullptr;
  EventSink* sink = nullptr;
  HWND handle = nullptr;  // null once the window is destroyed
  int dpi = 0;            // what the controls are laid out for
  Font defaultFont;       // at that DPI
  bool isStartWindow = false;
  bool ready = false;  // events flow once every control exists
  bool trayWanted = false;
  HWND disabledOwner = nullptr;  // a modal dialog's: enabled again before it goes
  std::wstring trayTip;
  std::vector<ControlState> controls;
  std::vector<MenuState> menus;
  std::map<int, size_t> hotKeys;  // registration id -> receiving control
};

}  // namespace vesmo::win
