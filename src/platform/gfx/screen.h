#pragma once
// Display properties that drawing code scales with. The window back end sets them at start-up;
// without one (tests, headless runs) they keep the classic defaults.

namespace stavik {

// Logical pixels per inch; 96 by default. Values below 1 are ignored.
int ScreenPixelsPerInch();
void SetScreenPixelsPerInch(int pixels_per_inch);

// Relative width and height of one pixel (the classic ASPECTX / ASPECTY pair), 36 by 36 by
// default, i.e. square pixels. Values below 1 are ignored.
struct PixelAspect {
  int x = 36;
  int y = 36;
};
PixelAspect ScreenPixelAspect();
void SetScreenPixelAspect(PixelAspect aspect);

}  // namespace stavik
