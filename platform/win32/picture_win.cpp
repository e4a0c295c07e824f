/*
 * Makes resized and greyed copies of bitmaps and draws a bitmap centred in a rectangle. Each copy
 * starts as a new 32-bit top-down DIB section filled by a halftone StretchBlt from the source.
 * greyedPicture then rewrites each pixel in place through the section's pointer. Every call
 * creates its own memory DCs, and restores and deletes them before returning.
 */
#include "platform/win32/picture_win.h"

#include <cstdint>

namespace vesmo::win {
namespace {

SIZE sizeOf(HBITMAP picture) {
  BITMAP info{};
  GetObjectW(picture, sizeof info, &info);
  return {info.bmWidth, info.bmHeight};
}

// A 32-bit top-down picture whose pixels the caller may write.
HBITMAP newPicture(int width, int height, std::uint32_t** pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes row 0 the top, so the pixels run in screen order.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  *pixels = static_cast<std::uint32_t*>(bits);
  return picture;
}

// Copies `picture` stretched onto `target`, which has the size given.
void stretch(HBITMAP picture, HBITMAP target, int width, int height) {
  const SIZE from = sizeOf(picture);
  const HDC source = CreateCompatibleDC(nullptr);
  const HDC destination = CreateCompatibleDC(nullptr);
  const HGDIOBJ oldSource = SelectObject(source, picture);
  const HGDIOBJ oldDestination = SelectObject(destination, target);
  SetStretchBltMode(destination, HALFTONE);
  // HALFTONE mode needs the brush origin set after the mode is chosen.
  SetBrushOrgEx(destination, 0, 0, nullptr);
  StretchBlt(destination, 0, 0, width, height, source, 0, 0, from.cx, from.cy, SRCCOPY);
  SelectObject(destination, oldDestination);
  SelectObject(source, oldSource);
  DeleteDC(destination);
  DeleteDC(source);
}

}  // namespace

HBITMAP resizedPicture(HBITMAP picture, int width, int height) {
  std::uint32_t* pixels = nullptr;
  HBITMAP resized = newPicture(width, height, &pixels);
  // When the section cannot be made, null is returned and nothing is drawn.
  if (resized) stretch(picture, resized, width, height);
  return resized;
}

HBITMAP greyedPicture(HBITMAP picture) {
  const SIZE size = sizeOf(picture);
  std::uint32_t* pixels = nullptr;
  HBITMAP greyed = newPicture(size.cx, size.cy, &pixels);
  if (!greyed) return nullptr;
  stretch(picture, greyed, size.cx, size.cy);
  // GDI may batch the StretchBlt. Flushing makes sure the pixels are written before the loop reads
  // them.
  GdiFlush();
  // Luminance, raised halfway to white: the picture stays readable but faint.
  for (std::uint32_t* pixel = pixels; pixel != pixels + size.cx * size.cy; ++pixel) {
    const std::uint32_t blue = *pixel & 0xFF, green = (*pixel >> 8) & 0xFF,
                        red = (*pixel >> 16) & 0xFF;
    // Weights of 0.299, 0.587 and 0.114: pure red 255 gives 76, then (76 + 255) / 2 = 165.
    const std::uint32_t grey = (red * 299 + green * 587 + blue * 114) / 1000;
    const std::uint32_t faint = (grey + 255) / 2;
    *pixel = 0xFF000000u | faint << 16 | faint << 8 | faint;
  }
  return greyed;
}

void drawCentred(HDC dc, const RECT& button, HBITMAP picture) {
  const SIZE size = sizeOf(picture);
  const HDC source = CreateCompatibleDC(dc);
  const HGDIOBJ old = SelectObject(source, picture);
  // Integer halving centres the picture: a 20-wide picture in a button from 0 to 75 starts at (75
  // - 20) / 2 = 27.
  BitBlt(dc, (button.left + button.right - size.cx) / 2, (button.top + button.bottom - size.cy) / 2,
         size.cx, size.cy, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}

}  // namespace vesmo::win
