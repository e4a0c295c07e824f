#include <windows.h>
// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include "platform/win32/picture_win.h"
#include "platform/win32/ui_win.h"

namespace vesmo::win {

// A disabled button left to itself draws its picture embossed, or not at all
// (Wine); it shows the greyed picture instead, inside the frame it has drawn.
LRESULT WinUi::customDraw(const WindowState& window, const NMHDR& header) {
  const size_t index = size_t(header.idFrom - kFirstControlId);
  if (header.code != NM_CUSTOMDRAW || index >= window.controls.size()) return CDRF_DODEFAULT;
  const auto& draw = reinterpret_cast<const NMCUSTOMDRAW&>(header);
  const ControlState& control = window.controls[index];
  if (control.handle != header.hwndFrom || !control.greyedPicture ||
      draw.dwDrawStage != CDDS_PREPAINT || !(draw.uItemState & CDIS_DISABLED)) {
    return CDRF_DODEFAULT;
  }
  drawCentred(draw.hdc, draw.rc, control.greyedPicture.get());
  return CDRF_SKIPDEFAULT;
}

}  // namespace vesmo::win
