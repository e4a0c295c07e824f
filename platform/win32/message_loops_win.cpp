#include "platform/win32/ui_win.h"

namespace vesmo::win {
namespace {

// The loop that sees WM_QUIT hands it on to the loop around it.
bool isQuit(const MSG& message) {
  if (message.message != WM_QUIT) return false;
  PostQuitMessage(int(message.wParam));
  return true;
}

}  // namespace

void WinUi::dispatch(MSG& message) {
  // Keyboard navigation between controls, as dialogs have it.
  const HWND top = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (top && GetClassWord(top, GCW_ATOM) == windowClass_ && IsDialogMessageW(top, &message)) {
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void WinUi::runMessageLoop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) dispatch(message);
}

HWND WinUi::modalOwner() {
  for (auto id = modalDialogs_.rbegin(); id != modalDialogs_.rend(); ++id) {
    if (const WindowState* dialog = find(*id); dialog && dialog->handle) return dialog->handle;
  }
  for (const auto& [id, window] : windows_) {
    if (window->isStartWindow) return window->handle;
  }
  return nullptr;
}

// Before the dialog goes, so that the input returns to the window behind it.
void WinUi::endModal(WindowState& dialog) {
  if (dialog.disabledOwner) EnableWindow(dialog.disabledOwner, TRUE);
  dialog.disabledOwner = nullptr;
}

void WinUi::runModalDialog(const WindowLayout& layout, EventSink& sink) {
  // Owned, it stays in front of the window behind it, which takes no input
  // meanwhile; one that was disabled already stays so.
  const HWND owner = modalOwner();
  const std::shared_ptr<WindowState> dialog = createWindow(layout, sink, false, owner);
  if (!dialog) return;
  if (owner && !EnableWindow(owner, FALSE)) dialog->disabledOwner = owner;
  modalDialogs_.push_back(dialog->id);
  showCreated(*dialog);
  MSG message{};
  while (dialog->handle) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) isQuit(message);
      break;
    }
    dispatch(message);
  }
  endModal(*dialog);
  std::erase(modalDialogs_, dialog->id);
}

void WinUi::wait(unsigned ms) {
  waitUntil([] { return false; }, ms);
}

bool WinUi::waitUntil(const std::function<bool()>& done, unsigned timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (isQuit(message)) return done();
      dispatch(message);
    }
    if (done()) return true;
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(deadline - now), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

}  // namespace vesmo::win
