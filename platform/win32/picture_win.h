#pragma once

#include <windows.h>

namespace vesmo::win {

// A copy of a picture drawn to another size, smoothed.
HBITMAP resizedPicture(HBITMAP picture, int width, int height);
// A grey, lighter copy, as disabled controls show their pictures.
HBITMAP greyedPicture(HBITMAP picture);
// Draws `picture` where a button draws its own, centred in the button.
void drawCentred(HDC dc, const RECT& button, HBITMAP picture);

}  // namespace vesmo::win
