/*
 * Holds pixels per inch and pixel aspect in two file-level values that the getters return; each
 * setter ignores values below 1, so both stay positive.
 */
#include "platform/gfx/screen.h"

namespace stavik {

namespace {
int g_pixels_per_inch = 96;
PixelAspect g_pixel_aspect;
}  // namespace

int ScreenPixelsPerInch() {
  return g_pixels_per_inch;
}

void SetScreenPixelsPerInch(int pixels_per_inch) {
  if (pixels_per_inch >= 1) g_pixels_per_inch = pixels_per_inch;
}

PixelAspect ScreenPixelAspect() {
  return g_pixel_aspect;
}

void SetScreenPixelAspect(PixelAspect aspect) {
  if (aspect.x >= 1 && aspect.y >= 1) g_pixel_aspect = aspect;
}

}  // namespace stavik
