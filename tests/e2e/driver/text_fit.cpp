/*
 * Checks that text fits the main window's controls at the system DPI. For each spin edit box, the
 * widest number in its range must fit the edit's formatting rectangle. For each check box with a
 * caption, the box, a half-digit gap and the caption must fit its client width. Widths are
 * measured with a font rebuilt here from the layout's font spec, not read from the app. Controls
 * the window lacks are skipped.
 */
#include <string>

#include "app_window.h"
#include "commands.h"
#include "platform/win32/dpi_win.h"
#include "platform/win32/fonts_win.h"
#include "platform/win32/gbk_win.h"
#include "resources/layouts.h"

namespace e2e {

namespace {

using vesmo::ControlKind;
using vesmo::ControlSpec;

// The app's font of a control cannot be asked for across processes; the same
// one is made here by the app's rules.
class ControlFont {
 public:
  // The font stays selected into a screen-compatible memory DC for the object's whole life, so
  // each width call measures with it.
  ControlFont(const vesmo::FontSpec& spec, int dpi) : dc_(CreateCompatibleDC(nullptr)) {
    const LOGFONTW font = vesmo::win::controlFont(spec, dpi);
    font_ = CreateFontIndirectW(&font);
    old_ = SelectObject(dc_, font_);
  }
  ~ControlFont() {
    // The old object is put back before the font is deleted, since a font must not be deleted
    // while it is still selected into a DC.
    SelectObject(dc_, old_);
    DeleteObject(font_);
    DeleteDC(dc_);
  }
  // Copying is forbidden so that two objects never free the same DC and font.
  ControlFont(const ControlFont&) = delete;
  ControlFont& operator=(const ControlFont&) = delete;

  int width(const std::wstring& text) const {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), int(text.size()), &size);
    return size.cx;
  }

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ old_;
};

void checkSpinBox(Report& report, HWND edit, const ControlSpec& spec, int dpi) {
  const std::wstring name = vesmo::win::toWide(spec.name);
  RECT format{};
  SendMessageW(edit, EM_GETRECT, 0, LPARAM(&format));
  // EM_GETRECT gives the formatting rectangle, which is the room the text really has inside the
  // edit's borders and margins.
  const int room = format.right - format.left;
  const ControlFont font(spec.font, dpi);
  int widest = 0;
  std::wstring widestValue;
  // Every value from spinMin to spinMax inclusive is measured, because a negative value may be
  // wider than a larger positive one. The strict > keeps the first of several equally wide values.
  for (int value = spec.spinMin; value <= spec.spinMax; ++value) {
    const std::wstring text = std::to_wstring(value);
    if (font.width(text) > widest) {
      widest = font.width(text);
      widestValue = text;
    }
  }
  report.check(widest <= room, name + L": its widest value \"" + widestValue + L"\" takes " +
                                   std::to_wstring(widest) + L" px of the edit's " +
                                   std::to_wstring(room));
}

// A check box draws its box, half a digit's width, then the caption. The
// driver's system metrics are the app's: both take the display's DPI.
void checkCheckBox(Report& report, HWND box, const ControlSpec& spec, int dpi) {
  const std::wstring name = vesmo::win::toWide(spec.name);
  RECT client{};
  GetClientRect(box, &client);
  const ControlFont font(spec.font, dpi);
  const int needed = GetSystemMetrics(SM_CXMENUCHECK) + font.width(L"0") / 2 +
                     font.width(vesmo::win::toWide(spec.caption));
  // A client rectangle starts at 0, so client.right is the box's width.
  report.check(needed <= client.right, name + L": box and caption take " + std::to_wstring(needed) +
                                           L" px of " + std::to_wstring(client.right));
}

}  // namespace

void checkTextFit(Report& report) {
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  const int dpi = vesmo::win::systemDpi();
  report.note(L"at " + std::to_wstring(dpi) + L" dpi");
  for (const ControlSpec& spec : vesmo::mainWindowLayout().controls) {
    HWND control = controlNamed(window, spec.name);
    if (spec.kind == ControlKind::SpinEditBox && control) checkSpinBox(report, control, spec, dpi);
    if (spec.kind == ControlKind::CheckBox && !spec.caption.empty() && control) {
      checkCheckBox(report, control, spec, dpi);
    }
  }
}

}  // namespace e2e
