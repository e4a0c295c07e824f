/*
 * Low-level helpers for the commands. They find app windows and controls through the layout's id
 * numbering, read list box items, and imitate user actions by sending or posting the messages that
 * controls or menus would produce.
 */
#include "controls.h"

#include "app_window.h"
#include "platform/win32/gbk_win.h"
#include "text.h"

namespace e2e {

DWORD processOf(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return processId;
}

HWND waitForAppWindow(DWORD processId, const std::wstring& title, DWORD timeoutMs) {
  HWND found = nullptr;
  waitUntil(
      [&] {
        for (HWND window = nullptr;
             (window = FindWindowExW(nullptr, window, L"VesmoWindow", title.c_str()));) {
          if (processOf(window) == processId && IsWindowVisible(window)) {
            found = window;
            return true;
          }
        }
        return false;
      },
      timeoutMs);
  return found;
}

HWND controlIn(HWND window, const vesmo::WindowLayout& layout, std::wstring_view name) {
  for (size_t i = 0; i < layout.controls.size(); ++i) {
    if (vesmo::win::toWide(layout.controls[i].name) == name) {
      return GetDlgItem(window, kFirstControlId + int(i));
    }
  }
  return nullptr;
}

int menuItemId(const vesmo::WindowLayout& layout, std::wstring_view caption) {
  for (size_t menu = 0; menu < layout.menus.size(); ++menu) {
    const auto items = layout.menus[menu].items;
    for (size_t item = 0; item < items.size(); ++item) {
      if (vesmo::win::toWide(items[item].caption) == caption) {
        // The third item (index 2) of the second menu (index 1) gets 2000 + 100·1 + 2 = 2102.
        return kFirstMenuItemId + kMenuIdStride * int(menu) + int(item);
      }
    }
  }
  return 0;
}

std::vector<std::wstring> listItems(HWND list) {
  std::vector<std::wstring> items;
  const int count = int(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // LB_GETTEXTLEN leaves out the terminator, hence the extra slot.
    std::wstring text(SendMessageW(list, LB_GETTEXTLEN, i, 0) + 1, L'\0');
    const LRESULT copied = SendMessageW(list, LB_GETTEXT, i, LPARAM(text.data()));
    // A negative result, LB_ERR, leaves an empty string instead of a negative size.
    text.resize(copied < 0 ? 0 : copied);
    items.push_back(text);
  }
  return items;
}

void postNotification(HWND control, WORD code) {
  // WM_COMMAND carries the control id in the low word and the code in the high word, with the
  // control handle in lParam, as a real notification does; posting returns before the app handles
  // it.
  PostMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               LPARAM(control));
}

void sendNotification(HWND control, WORD code) {
  SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               LPARAM(control));
}

void postMenuItem(HWND window, int itemId) {
  // Code 0 and a zero lParam mark the command as coming from a menu, not from a control.
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(itemId, 0), 0);
}

void selectItem(HWND combo, int index) {
  SendMessageW(combo, CB_SETCURSEL, index, 0);
  // CB_SETCURSEL sends no CBN_SELCHANGE by itself, so the change is posted separately.
  postNotification(combo, CBN_SELCHANGE);
}

void typeText(HWND edit, const std::wstring& text) {
  SendMessageW(edit, WM_SETTEXT, 0, LPARAM(text.c_str()));
}

bool isChecked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void setChecked(HWND button, bool checked) {
  SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void pressKey(WORD virtualKey) {
  INPUT keys[2] = {};
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = virtualKey;
  }
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  // Key-down and key-up go in one SendInput call, so they enter the input stream in order with
  // nothing in between.
  SendInput(2, keys, sizeof(INPUT));
}

}  // namespace e2e
