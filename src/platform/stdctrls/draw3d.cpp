/*
 * Draws classic bevels out of one-pixel solid fills. Frame3D peels rings off a rectangle one at a
 * time and returns what is left, and RaisedFrame, LoweredFrame and DrawButtonFace stack such rings
 * in system colours. DrawFocusRect inverts alternate outline pixels. Frame3D and DrawButtonFace
 * put the canvas brush back as they found it.
 */
#include "platform/stdctrls/draw3d.h"

#include "platform/gfx/canvas.h"

namespace stavik {
namespace {

void FillSolid(Canvas& canvas, const Rect& r, Color color) {
  // Empty strips are skipped, which happens on rectangles one pixel thin.
  if (r.IsEmpty()) return;
  canvas.brush().style = BrushStyle::kSolid;
  canvas.brush().color = color;
  canvas.FillRect(r);
}

}  // namespace

Rect Frame3D(Canvas& canvas, Rect r, Color top_left, Color bottom_right, int width) {
  const Brush saved = canvas.brush();
  // The loop stops once the rectangle is used up. A 4x4 rectangle with width 3 is 2x2 after one
  // ring and 0x0 after two, and that empty rectangle is returned.
  for (int ring = 0; ring < width && !r.IsEmpty(); ++ring) {
    FillSolid(canvas, {r.left, r.top, r.right - 1, r.top + 1}, top_left);
    FillSolid(canvas, {r.left, r.top + 1, r.left + 1, r.bottom - 1}, top_left);
    FillSolid(canvas, {r.right - 1, r.top, r.right, r.bottom}, bottom_right);
    FillSolid(canvas, {r.left, r.bottom - 1, r.right - 1, r.bottom}, bottom_right);
    r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
  canvas.brush() = saved;
  return r;
}

Rect RaisedFrame(Canvas& canvas, Rect r, int width) {
  return Frame3D(canvas, r, kColorBtnHighlight, kColorBtnShadow, width);
}

Rect LoweredFrame(Canvas& canvas, Rect r, int width) {
  return Frame3D(canvas, r, kColorBtnShadow, kColorBtnHighlight, width);
}

Rect DrawButtonFace(Canvas& canvas, Rect r, bool pressed, bool default_ring) {
  // The black ring is outermost, so the bevel moves one pixel in when it is present.
  if (default_ring || pressed) r = Frame3D(canvas, r, kColorBlack, kColorBlack, 1);
  // Pressed gives a black ring plus one flat shadow ring, whatever default_ring is. Raised gives
  // two bevel rings, plus the black one with default_ring. The returned inside is therefore 2 or 3
  // pixels in.
  if (pressed) {
    r = Frame3D(canvas, r, kColorBtnShadow, kColorBtnShadow, 1);
  } else {
    r = Frame3D(canvas, r, kColorBtnHighlight, kColor3DDkShadow, 1);
    r = Frame3D(canvas, r, kColor3DLight, kColorBtnShadow, 1);
  }
  const Brush saved = canvas.brush();
  FillSolid(canvas, r, kColorBtnFace);
  canvas.brush() = saved;
  return r;
}

void DrawFocusRect(Canvas& canvas, const Rect& r) {
  if (r.IsEmpty()) return;
  auto invert = [&canvas](int x, int y) {
    const Color c = canvas.GetPixel(x, y);
    // Pixels reported as kColorInvalid are left alone. Only the low 24 bits are kept, so a colour
    // whose top byte is zero comes back unchanged after a second pass.
    if (c != kColorInvalid) canvas.SetPixel(x, y, ~c & 0xFFFFFFu);
  };
  // Walk the outline once, clockwise, so that the dots keep their rhythm around corners.
  int step = 0;
  for (int x = r.left; x < r.right; ++x, ++step) {
    if (step % 2 == 0) invert(x, r.top);
  }
  for (int y = r.top + 1; y < r.bottom; ++y, ++step) {
    if (step % 2 == 0) invert(r.right - 1, y);
  }
  // On a one-pixel-high rectangle the bottom row is the top row, already walked; inverting it
  // again would cancel the dots. The same holds for the left column below, which also stops short
  // of the top-left pixel.
  if (r.Height() > 1) {
    for (int x = r.right - 2; x >= r.left; --x, ++step) {
      if (step % 2 == 0) invert(x, r.bottom - 1);
    }
  }
  if (r.Width() > 1) {
    for (int y = r.bottom - 2; y > r.top; --y, ++step) {
      if (step % 2 == 0) invert(r.left, y);
    }
  }
}

}  // namespace stavik
