/*
 * Hides or shows menu items by caption and pops a window's named menu up at the pointer, listing
 * only visible items. The chosen item is posted back to the window as a WM_COMMAND.
 */
#include "platform/win32/gbk_win.h"
#include "platform/win32/ui_win.h"

namespace vesmo::win {

void WinUi::setMenuItemVisible(WindowId window, std::string_view item, bool visible) {
  WindowState* state = find(window);
  if (!state) return;
  for (MenuState& menu : state->menus) {
    for (size_t i = 0; i < menu.visible.size(); ++i) {
      // Matches by caption across every menu of the window, so each item with that caption
      // changes.
      if (menu.spec->items[i].caption == item) menu.visible[i] = visible;
    }
  }
}

void WinUi::popUpMenu(WindowId window, std::string_view menuName) {
  WindowState* state = find(window);
  if (!state) return;
  for (size_t m = 0; m < state->menus.size(); ++m) {
    const MenuState& menu = state->menus[m];
    if (menu.spec->name != menuName) continue;
    Menu popup(CreatePopupMenu());
    for (size_t i = 0; i < menu.visible.size(); ++i) {
      if (!menu.visible[i]) continue;
      // Item i of menu m gets id kFirstMenuItemId + kMenuIdStride * m + i whatever items are
      // hidden, so an item's id does not depend on visibility.
      AppendMenuW(popup.get(), MF_STRING, kFirstMenuItemId + kMenuIdStride * m + i,
                  toDisplayText(menu.spec->items[i].caption).c_str());
    }
    // With every item hidden, no menu is shown.
    if (GetMenuItemCount(popup.get()) <= 0) return;
    POINT pointer{};
    GetCursorPos(&pointer);
    const HWND owner = state->handle;
    // Without the owner in front the menu would not close when clicked beside.
    SetForegroundWindow(owner);
    const UINT chosen = UINT(TrackPopupMenu(popup.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, pointer.x,
                                            pointer.y, 0, owner, nullptr));
    // A message posted to the owner right after the menu ends makes it take its turn, so that a
    // later pop-up closes as it should.
    PostMessageW(owner, WM_NULL, 0, 0);
    // The choice arrives as the menu command it is, after the caller has returned.
    if (chosen != 0) PostMessageW(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return;
  }
}

}  // namespace vesmo::win
