#include "numctrl/frame_style.h"

#include "platform/gfx/canvas.h"

namespace stavik {

namespace {

// One bevel: the upper-left stroke runs from the bottom-left corner up and along the top, the
// lower-right stroke down the right side and back along the bottom. The end points that LineTo
// leaves out are exactly the corners the other stroke starts on, so all four corners are set.
void DrawBevel(Canvas& canvas, int left, int top, int right, int bottom, Color upper_left,
               Color lower_right) {
  canvas.pen().color = upper_left;
  canvas.MoveTo(left, bottom);
  canvas.LineTo(left, top);
  canvas.LineTo(right, top);
  canvas.pen().color = lower_right;
  canvas.LineTo(right, bottom);
  canvas.LineTo(left, bottom);
}

struct BevelColors {
  Color outer_upper_left, outer_lower_right, inner_upper_left, inner_lower_right;
};

}  // namespace

FrameColors FrameColorsOf(TColorScheme scheme) {
  if (scheme == csSystem) return {kColorBlack, kColorBtnShadow, kColorBtnHighlight};
  return {kColorBlack, kColorGray, kColorWhite};
}

void DrawFrameStyle(Canvas& canvas, TFrameStyle style, int left, int top, int right, int bottom,
                    Color highlight, Color silver, Color shadow, Color dark) {
  BevelColors bevel;
  switch (style) {
    case fsNone:
      return;
    case fsSimple: {
      const Pen saved = canvas.pen();
      canvas.pen() = Pen{dark};
      canvas.MoveTo(left, top);
      canvas.LineTo(right, top);
      canvas.LineTo(right, bottom);
      canvas.LineTo(left, bottom);
      canvas.LineTo(left, top);
      canvas.pen() = saved;
      return;
    }
    case fsLowered:
      bevel = {shadow, highlight, dark, silver};
      break;
    case fsRaised:
      bevel = {highlight, dark, silver, shadow};
      break;
    case fsEmbossed:
      bevel = {highlight, shadow, shadow, highlight};
      break;
    case fsEngraved:
      bevel = {shadow, highlight, highlight, shadow};
      break;
    default:
      return;  // a style value outside the enumeration draws no frame
  }
  const Pen saved = canvas.pen();
  canvas.pen() = Pen{};
  DrawBevel(canvas, left, top, right, bottom, bevel.outer_upper_left, bevel.outer_lower_right);
  DrawBevel(canvas, left + 1, top + 1, right - 1, bottom - 1, bevel.inner_upper_left,
            bevel.inner_lower_right);
  canvas.pen() = saved;
}

}  // namespace stavik
