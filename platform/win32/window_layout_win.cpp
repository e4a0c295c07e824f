#include <windows.h>
// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include <utility>

#include "platform/win32/dpi_win.h"
#include "platform/win32/fonts_win.h"
#include "platform/win32/picture_win.h"
#include "platform/win32/ui_win.h"

namespace vesmo::win {
namespace {

// The arrows take the right end of a spin box; the edit keeps the rest,
// without margins, so that two digits fit.
constexpr int kUpDownWidth = 10;
// A drop-down list's window height includes its list; the closed box keeps the layout's.
constexpr int kDropDownListHeight = 200;

HFONT createFont(const FontSpec& spec, int dpi) {
  const LOGFONTW font = controlFont(spec, dpi);
  return CreateFontIndirectW(&font);
}

int windowHeight(HWND handle) {
  RECT rect{};
  GetWindowRect(handle, &rect);
  return int(rect.bottom - rect.top);
}

// Makes the closed drop-down list exactly as high as its layout says. Systems
// differ in how the field height they report relates to the one they are
// given, so the height is set by what the box measures.
void fitComboHeight(HWND combo, int height) {
  LRESULT fieldHeight = SendMessageW(combo, CB_GETITEMHEIGHT, WPARAM(-1), 0);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int difference = height - windowHeight(combo);
    if (difference == 0) return;
    fieldHeight += difference;
    SendMessageW(combo, CB_SETITEMHEIGHT, WPARAM(-1), fieldHeight);
  }
}

void move(HWND handle, const Rect& r) {
  MoveWindow(handle, r.left, r.top, r.width, r.height, FALSE);
}

void placeSpinBox(const ControlState& control, const Rect& r, int dpi) {
  const int arrowsWidth = scaled(kUpDownWidth, dpi);
  move(control.handle, {r.left, r.top, r.width - arrowsWidth, r.height});
  move(control.upDown, {r.left + r.width - arrowsWidth, r.top, arrowsWidth, r.height});
  SendMessageW(control.handle, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
}

// The picture is drawn to the button's size; the button keeps the one it shows.
void fitPicture(ControlState& control, const Rect& r) {
  Bitmap resized(resizedPicture(control.picture.get(), r.width, r.height));
  if (!resized) return;
  control.greyedPicture.reset(greyedPicture(resized.get()));
  SendMessageW(control.handle, BM_SETIMAGE, IMAGE_BITMAP, LPARAM(resized.get()));
  control.scaledPicture = std::move(resized);
}

}  // namespace

void WinUi::layOut(WindowState& window, int dpi) {
  window.dpi = dpi;
  // The fonts in use are released only once no control holds them.
  Font oldDefault = std::move(window.defaultFont);
  window.defaultFont.reset(createFont({}, dpi));
  for (ControlState& control : window.controls) {
    if (control.handle) placeControl(window, control);
  }
  RedrawWindow(window.handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void WinUi::placeControl(WindowState& window, ControlState& control) {
  const ControlSpec& spec = *control.spec;
  const Rect r = scaled(control.place, window.dpi);
  Font oldFont = std::move(control.font);
  if (spec.font.height != 0) control.font.reset(createFont(spec.font, window.dpi));
  const HFONT font = control.font ? control.font.get() : window.defaultFont.get();
  SendMessageW(control.handle, WM_SETFONT, WPARAM(font), FALSE);
  if (control.picture) fitPicture(control, r);
  if (control.upDown) {
    placeSpinBox(control, r, window.dpi);
  } else if (spec.kind == ControlKind::ComboBox) {
    move(control.handle,
         {r.left, r.top, r.width, r.height + scaled(kDropDownListHeight, window.dpi)});
    fitComboHeight(control.handle, r.height);
  } else {
    move(control.handle, r);
  }
}

// The system proposes the window's new outer rect, the layout's scaled as it is.
void WinUi::changeDpi(WindowState& window, int dpi, const RECT& proposed) {
  SetWindowPos(window.handle, nullptr, proposed.left, proposed.top, proposed.right - proposed.left,
               proposed.bottom - proposed.top, SWP_NOZORDER | SWP_NOACTIVATE);
  layOut(window, dpi);
}

}  // namespace vesmo::win
