/*
 * Builds the LOGFONTW for a control from its own FontSpec, or from the default one when the spec
 * has no height. It starts from the system's message font, so that font's face name survives only
 * when the spec names no face.
 */
#include "platform/win32/fonts_win.h"

#include <cwchar>
#include <string>

#include "platform/win32/dpi_win.h"
#include "platform/win32/gbk_win.h"

namespace vesmo::win {
namespace {

// Only the face is taken from it: heights come from the layout.
LOGFONTW messageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics.lfMessageFont;
}

}  // namespace

LOGFONTW controlFont(const FontSpec& own, int dpi) {
  // A zero height marks a spec with no font of its own. Then the whole default replaces it, weight
  // and charset included.
  const FontSpec& spec = own.height != 0 ? own : kDefaultFont;
  LOGFONTW font = messageFont();
  font.lfHeight = scaled(spec.height, dpi);
  font.lfWidth = 0;
  font.lfWeight = spec.weight;
  font.lfItalic = font.lfUnderline = font.lfStrikeOut = FALSE;
  font.lfCharSet = BYTE(spec.charset);
  if (!spec.face.empty()) {
    const std::wstring face = toWide(spec.face);
    // Cuts a face name longer than LF_FACESIZE - 1 units. The next line ends the name, because
    // wcsncpy writes no NUL when it cuts.
    wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    font.lfFaceName[LF_FACESIZE - 1] = L'\0';
  }
  return font;
}

}  // namespace vesmo::win
