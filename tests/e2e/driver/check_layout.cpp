/*
 * Compares the live main window with its layout description. It checks the display DPI, the title,
 * the outer size, the caption buttons, and then each windowed control's id, class, client rect,
 * caption, visibility, enabled state and kind-specific details. Controls are found by the rule
 * kFirstControlId plus layout index. Layout pixels are scaled by dpi/96 before being compared.
 * Failed checks are recorded and the run goes on, except where a missing window leaves nothing to
 * check.
 */
#include <windows.h>
// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "app_window.h"
#include "commands.h"
#include "platform/win32/dpi_win.h"
#include "platform/win32/gbk_win.h"
#include "resources/layouts.h"
#include "text.h"

namespace e2e {

namespace {

using vesmo::ControlKind;
using vesmo::ControlSpec;

// Layout pixels are those of a 96-dpi display; at another DPI a half pixel
// may round either way.
bool scaledMatches(int found, int layoutPixels, int dpi) {
  // The test is cross-multiplied to stay in integers, which means |found − layout·dpi/96| < 1
  // pixel. At 144 dpi a layout width of 75 scales to 112.5: 112 and 113 both differ by 48 and
  // pass, while 111 differs by 144 and fails.
  return std::abs(found * 96 - layoutPixels * dpi) < 96;
}

bool scaledMatches(const ScreenRect& found, const vesmo::Rect& layout, int dpi) {
  // All four edges must match; a rect off by more than a pixel in any one field fails as a whole.
  return scaledMatches(found.left, layout.left, dpi) && scaledMatches(found.top, layout.top, dpi) &&
         scaledMatches(found.width, layout.width, dpi) &&
         scaledMatches(found.height, layout.height, dpi);
}

std::wstring describeScaled(const vesmo::Rect& r, int dpi) {
  const std::wstring rect = describe({r.left, r.top, r.width, r.height});
  // At 96 dpi the layout rect is printed as is; at other DPIs it reads like "(rect) x 120/96", so
  // a failure shows the scale that was applied.
  return dpi == 96 ? rect : L"(" + rect + L") x " + std::to_wstring(dpi) + L"/96";
}

// Maps each layout kind to the Win32 class its window must have. A spin edit box is checked as its
// Edit, with the arrows as a separate up-down. Any kind not listed, check boxes included, is
// expected to be a Button.
const wchar_t* windowClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return L"Static";
    case ControlKind::ComboBox:
      return L"ComboBox";
    case ControlKind::ListBox:
      return L"ListBox";
    case ControlKind::EditBox:
    case ControlKind::SpinEditBox:
      return L"Edit";
    default:
      return L"Button";
  }
}

bool hasCaption(ControlKind kind) {
  // The window text of a combo or list box is not a caption, so these two kinds skip the caption
  // check.
  return kind != ControlKind::ComboBox && kind != ControlKind::ListBox;
}

// Scans the parent's up-down children for the one whose buddy is this edit; null when none claims
// it.
HWND upDownOf(HWND parent, HWND edit) {
  for (HWND child = nullptr; (child = FindWindowExW(parent, child, UPDOWN_CLASSW, nullptr));) {
    if (HWND(SendMessageW(child, UDM_GETBUDDY, 0, 0)) == edit) return child;
  }
  return nullptr;
}

// Bounding box of two rects: an edit {10,10,40,20} and an up-down {50,10,16,20} give left 10,
// right 66, so the result is {10,10,56,20}.
ScreenRect unite(const ScreenRect& a, const ScreenRect& b) {
  const int left = std::min(a.left, b.left), top = std::min(a.top, b.top);
  const int right = std::max(a.left + a.width, b.left + b.width);
  const int bottom = std::max(a.top + a.height, b.top + b.height);
  return {left, top, right - left, bottom - top};
}

std::wstring comboItem(HWND combo, int index) {
  // CB_GETLBTEXTLEN leaves out the terminator, so one extra slot is made; the resize then keeps
  // only the copied characters.
  std::wstring text(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0) + 1, L'\0');
  text.resize(SendMessageW(combo, CB_GETLBTEXT, index, LPARAM(text.data())));
  return text;
}

void checkKindDetails(Report& report, HWND window, HWND control, const ControlSpec& spec,
                      const std::wstring& name) {
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  // BS_TYPEMASK keeps only the button-type bits, so flags such as alignment do not affect the type
  // checks.
  const LONG buttonType = style & BS_TYPEMASK;
  switch (spec.kind) {
    case ControlKind::Button:
      report.check(buttonType == BS_PUSHBUTTON || buttonType == BS_DEFPUSHBUTTON,
                   name + L" is a push button");
      break;
    case ControlKind::CheckBox:
      report.check(buttonType == BS_CHECKBOX || buttonType == BS_AUTOCHECKBOX,
                   name + L" is a check box");
      report.check(SendMessageW(control, BM_GETCHECK, 0, 0) == BST_UNCHECKED,
                   name + L" starts unticked");
      break;
    case ControlKind::ComboBox: {
      // The low two bits of a combo style select simple, drop-down or drop-down list.
      report.check((style & 3) == CBS_DROPDOWNLIST, name + L" is a drop-down list");
      const int count = int(SendMessageW(control, CB_GETCOUNT, 0, 0));
      report.check(count == int(spec.items.size()), name + L" has " +
                                                        std::to_wstring(spec.items.size()) +
                                                        L" items, found " + std::to_wstring(count));
      // Items are compared only up to the shorter count, so a count mismatch, already reported,
      // does not read past either list.
      for (int i = 0; i < count && i < int(spec.items.size()); ++i) {
        const std::wstring expected = vesmo::win::toWide(spec.items[i]),
                           found = comboItem(control, i);
        report.check(found == expected, name + L" item " + std::to_wstring(i) + L" \"" + expected +
                                            L"\", found \"" + found + L"\"");
      }
      // CB_GETCURSEL returns CB_ERR, −1, when nothing is selected, so that value is what gets
      // compared then.
      const int selected = int(SendMessageW(control, CB_GETCURSEL, 0, 0));
      report.check(selected == spec.selectedItem,
                   name + L" starts with item " + std::to_wstring(spec.selectedItem) +
                       L" selected, found " + std::to_wstring(selected));
      break;
    }
    case ControlKind::ListBox:
      report.check(!(style & LBS_SORT), name + L" keeps its items unsorted");
      break;
    case ControlKind::SpinEditBox: {
      HWND upDown = upDownOf(window, control);
      if (!report.check(upDown != nullptr, name + L" has an up-down buddy")) break;
      // UDM_GETRANGE packs the minimum in the high word and the maximum in the low word; the casts
      // to short restore negative limits, so 0xFFFF reads as −1.
      const LRESULT range = SendMessageW(upDown, UDM_GETRANGE, 0, 0);
      report.check(short(HIWORD(range)) == spec.spinMin && short(LOWORD(range)) == spec.spinMax,
                   name + L" spins " + std::to_wstring(spec.spinMin) + L".." +
                       std::to_wstring(spec.spinMax) + L", found " +
                       std::to_wstring(short(HIWORD(range))) + L".." +
                       std::to_wstring(short(LOWORD(range))));
      report.check(bool(style & ES_CENTER) == spec.centred, name + L" centring");
      break;
    }
    default:
      break;
  }
}

// A spin edit box is its edit and its up-down together.
void checkRect(Report& report, HWND window, HWND control, const ControlSpec& spec,
               const std::wstring& name, int dpi) {
  const ScreenRect own = rectInClient(window, control);
  ScreenRect found = own;
  std::wstring parts;
  // Only spin edit boxes look for an up-down. When none is found, the edit alone is compared, and
  // the missing buddy is reported later by checkKindDetails.
  if (HWND upDown = spec.kind == ControlKind::SpinEditBox ? upDownOf(window, control) : nullptr) {
    const ScreenRect arrows = rectInClient(window, upDown);
    found = unite(own, arrows);
    parts = L" (edit " + describe(own) + L", up-down " + describe(arrows) + L")";
  }
  report.check(
      scaledMatches(found, spec.rect, dpi),
      name + L" at " + describeScaled(spec.rect, dpi) + L", found " + describe(found) + parts);
}

// The control is looked up by id, so index 5 must be control 1005. When it is absent, the
// remaining checks are skipped because they all need its window.
void checkControl(Report& report, HWND window, int index, const ControlSpec& spec, int dpi) {
  const std::wstring name = vesmo::win::toWide(spec.name);
  HWND control = GetDlgItem(window, kFirstControlId + index);
  if (!report.check(control != nullptr,
                    name + L" exists as control " + std::to_wstring(kFirstControlId + index))) {
    return;
  }
  const std::wstring expectedClass = windowClassOf(spec.kind), foundClass = className(control);
  // Compared without case, since Win32 class names are case-insensitive and a reported class may
  // read "BUTTON".
  report.check(_wcsicmp(foundClass.c_str(), expectedClass.c_str()) == 0,
               name + L" class " + expectedClass + L", found " + foundClass);
  checkRect(report, window, control, spec, name, dpi);
  if (hasCaption(spec.kind)) {
    const std::wstring caption = vesmo::win::toWide(spec.caption), text = windowText(control);
    report.check(text == caption, name + L" caption \"" + caption + L"\", found \"" + text + L"\"");
  }
  report.check(bool(IsWindowVisible(control)) == spec.visible,
               name + (spec.visible ? L" visible" : L" hidden"));
  report.check(bool(IsWindowEnabled(control)) == spec.enabled,
               name + (spec.enabled ? L" enabled" : L" disabled"));
  checkKindDetails(report, window, control, spec, name);
}

}  // namespace

void checkLayout(Report& report, int dpi) {
  const int displayDpi = vesmo::win::systemDpi();
  // A DPI mismatch is recorded but the checks go on, so the scaled comparisons then show how far
  // off the window is.
  report.check(displayDpi == dpi, L"the display has " + std::to_wstring(dpi) + L" dpi, found " +
                                      std::to_wstring(displayDpi));
  HWND window = waitForShownMainWindow(30000);
  if (!report.check(window != nullptr, L"main window shown")) return;
  const vesmo::WindowLayout& layout = vesmo::mainWindowLayout();

  const std::wstring title = vesmo::win::toWide(layout.title);
  report.check(windowText(window) == title, L"main window title \"" + title + L"\"");
  const ScreenRect outer = outerRect(window);
  // Only the outer width and height are compared, because the window's position is not part of
  // this check.
  report.check(scaledMatches(outer.width, layout.rect.width, dpi) &&
                   scaledMatches(outer.height, layout.rect.height, dpi),
               L"main window outer size " +
                   describeScaled({0, 0, layout.rect.width, layout.rect.height}, dpi) +
                   L", found " + describe(outer));
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  report.check((style & WS_MINIMIZEBOX) && (style & WS_SYSMENU),
               L"main window has minimise and close buttons");
  report.check(!IsIconic(window), L"main window not minimised");

  for (size_t i = 0; i < layout.controls.size(); ++i) {
    const ControlSpec& spec = layout.controls[i];
    // Timers and open-file dialogs are skipped, but the index i still counts them, because control
    // ids follow layout positions.
    if (spec.kind == ControlKind::Timer || spec.kind == ControlKind::OpenFileDialog) continue;
    checkControl(report, window, int(i), spec, dpi);
  }
}

}  // namespace e2e
