#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/layout.h"

namespace e2e {

// The process that owns a window; its boxes and dialogs are found by it.
DWORD processOf(HWND window);

// A window of the app's own class (its dialogs) with this title, owned by the
// process; null after `timeoutMs` without one.
HWND waitForAppWindow(DWORD processId, const std::wstring& title, DWORD timeoutMs);

// The control of `window` that `layout` names so; null when absent.
HWND controlIn(HWND window, const vesmo::WindowLayout& layout, std::wstring_view name);
// The command id of a menu item of `layout`, by its caption; 0 when absent.
int menuItemId(const vesmo::WindowLayout& layout, std::wstring_view caption);
// The texts of a list box's items, in order.
std::vector<std::wstring> listItems(HWND list);

// The control's notification posted to its parent, as the control sends it.
void postNotification(HWND control, WORD code);
// Sent, not posted: returns once the app's handler has run. Only for handlers
// that open no box, which would hold the call until the box closed.
void sendNotification(HWND control, WORD code);
// A menu item's selection; the id numbers the item among the layout's menus.
void postMenuItem(HWND window, int itemId);

// The item as the user picks it: selected, then the change reported.
void selectItem(HWND combo, int index);
// WM_SETTEXT; the edit reports the change to the app before this returns.
void typeText(HWND edit, const std::wstring& text);
bool isChecked(HWND button);
void setChecked(HWND button, bool checked);

// A key pressed and released through the system's input, as hot keys need.
void pressKey(WORD virtualKey);

}  // namespace e2e
