/*
 * Declares WinUi, the Win32 implementation of Ui, whose members are spread over several source
 * files as the private section notes. Windows are kept by WindowId in windows_, each a shared
 * WindowState with its handle, controls and menus; the public calls look the window up first and
 * do nothing for an unknown id. modalDialogs_ lists the open modal dialogs, newest last, and
 * setDisplayState looks at it to choose what comes to the front.
 */
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/ui.h"
#include "platform/win32/handles_win.h"
#include "platform/win32/window_state_win.h"

namespace vesmo::win {

class WinUi final : public Ui {
 public:
  // Loads the program icon at both system sizes, registers the window class and the TaskbarCreated
  // message.
  explicit WinUi(HINSTANCE instance);
  ~WinUi() override = default;
  WinUi(const WinUi&) = delete;
  WinUi& operator=(const WinUi&) = delete;

  // Creates and shows the start window; returns 0 if it could not be made.
  WindowId createStartWindow(const WindowLayout& layout, EventSink& sink) override;
  void runMessageLoop() override;
  void runModalDialog(const WindowLayout& layout, EventSink& sink) override;
  void destroyWindow(WindowId window) override;
  void bringToFront(WindowId window) override;

  void setWindowVisible(WindowId window, bool visible) override;
  DisplayState displayState(WindowId window) override;
  // Minimised leaves a window already minimised alone; Normal restores it and brings it, or while
  // a modal dialog is open modalOwner's window, to the front.
  void setDisplayState(WindowId window, DisplayState state) override;

  Text text(WindowId window, std::string_view control) override;
  void setText(WindowId window, std::string_view control, std::string_view text) override;
  bool checked(WindowId window, std::string_view control) override;
  void setEnabled(WindowId window, std::string_view control, bool enabled) override;
  void setVisible(WindowId window, std::string_view control, bool visible) override;

  int itemCount(WindowId window, std::string_view control) override;
  int currentIndex(WindowId window, std::string_view control) override;
  // Empty for an index outside the stored items.
  Text itemText(WindowId window, std::string_view control, int index) override;
  void appendItem(WindowId window, std::string_view control, std::string_view text) override;
  void appendItems(WindowId window, std::string_view control,
                   const std::vector<Text>& texts) override;
  // index may equal the item count, which appends.
  void insertItem(WindowId window, std::string_view control, int index,
                  std::string_view text) override;
  void removeItem(WindowId window, std::string_view control, int index) override;
  void clearItems(WindowId window, std::string_view control) override;

  // Zero ms stops the timer; other values start it or change its period.
  void setTimerPeriod(WindowId window, std::string_view timer, std::int32_t ms) override;

  void setMenuItemVisible(WindowId window, std::string_view item, bool visible) override;
  void popUpMenu(WindowId window, std::string_view menu) override;

  void putUpTrayIcon(WindowId window, std::string_view tip) override;
  void removeTrayIcon(WindowId window) override;

  int registerHotKey(WindowId window, std::string_view receiver, unsigned modifiers,
                     unsigned virtualKey) override;

  void showNotice(std::string_view text, std::string_view caption, unsigned style,
                  unsigned timeoutMs) override;
  int messageBox(std::string_view text, std::string_view caption, unsigned style) override;
  FileChoice runOpenFileDialog(WindowId window, std::string_view dialog) override;
  void beep() override;
  void wait(unsigned ms) override;
  bool waitUntil(const std::function<bool()>& done, unsigned timeoutMs) override;

 private:
  // window_build_win.cpp
  std::shared_ptr<WindowState> createWindow(const WindowLayout& layout, EventSink& sink,
                                            bool isStartWindow, HWND owner = nullptr);
  // Makes every control in layout order, then lays them out at the window's DPI.
  void createControls(WindowState& window);
  // startsGroup adds WS_GROUP to the control's style.
  void createControl(WindowState& window, size_t index, bool startsGroup);
  void createUpDown(WindowState& window, size_t index);
  void showCreated(WindowState& window);

  // window_layout_win.cpp: places, fonts and pictures at a DPI
  void layOut(WindowState& window, int dpi);
  void placeControl(WindowState& window, ControlState& control);
  void changeDpi(WindowState& window, int dpi, const RECT& proposed);

  // picture_button_win.cpp
  static LRESULT customDraw(const WindowState& window, const NMHDR& header);

  // window_proc_win.cpp
  static LRESULT CALLBACK windowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK listBoxProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR index, DWORD_PTR state);
  LRESULT handleMessage(WindowState& window, UINT message, WPARAM wParam, LPARAM lParam);
  void handleCommand(WindowState& window, int id, int code, HWND from);
  static void raise(WindowState& window, EventKind kind, std::string_view source = {}, int a = 0,
                    int b = 0);
  void forget(WindowState& window);

  // message_loops_win.cpp
  void dispatch(MSG& message);
  HWND modalOwner();
  static void endModal(WindowState& dialog);

  // tray_win.cpp
  bool sendTrayIcon(const WindowState& window, DWORD operation);

  // ui_win.cpp
  WindowState* find(WindowId window);
  ControlState* findControl(WindowId window, std::string_view name);

  HINSTANCE instance_;
  ATOM windowClass_ = 0;
  // The message the shell broadcasts when the taskbar is made anew, registered at construction.
  UINT taskbarCreatedMessage_ = 0;
  // The program icon at the system's large and small sizes; the small one is also the tray icon
  // when it loaded.
  Icon bigIcon_;
  Icon smallIcon_;
  // Keyed by id; find hands out raw pointers into the shared states.
  std::map<WindowId, std::shared_ptr<WindowState>> windows_;
  std::vector<WindowId> modalDialogs_;  // the open ones, the newest last
  // Ids start at 1, leaving 0 to mean no window.
  WindowId nextWindowId_ = 1;
  int nextHotKeyId_ = 1;
};

}  // namespace vesmo::win
