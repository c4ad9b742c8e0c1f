#include "platform/ui/frame_style.h"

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

// Colours of the box form: the outline, the top-left line and the bottom-right line.
struct BoxColors {
  Color outer, top_left, bottom_right;
};

BoxColors BoxColorsOf(TFrameStyle style, const FrameColors& colors) {
  switch (style) {
    case fsRaised:
      return {colors.shadow, colors.light, colors.dark};
    case fsEmbossed:
      return {colors.light, colors.shadow, colors.shadow};
    case fsEngraved:
      return {colors.shadow, colors.light, colors.light};
    default:  // fsLowered, and a value outside the enumeration
      return {colors.shadow, colors.dark, colors.light};
  }
}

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

void DrawFrameStyle(Canvas& canvas, TFrameStyle style, const Rect& box, Color fill,
                    const FrameColors& colors) {
  const Pen saved_pen = canvas.pen();
  const Brush saved_brush = canvas.brush();
  canvas.pen() = Pen{};
  canvas.brush() = Brush{fill};
  const int l = box.left;
  const int t = box.top;
  const int r = box.right;
  const int b = box.bottom;
  if (style == fsNone || style == fsSimple) {
    canvas.pen().color = style == fsSimple ? colors.shadow : fill;
    canvas.Rectangle(l, t, r, b);
  } else {
    const BoxColors c = BoxColorsOf(style, colors);
    canvas.pen().color = c.outer;
    canvas.Rectangle(l, t, r, b - 1);
    canvas.pen().color = c.top_left;
    canvas.MoveTo(l + 1, b - 3);
    canvas.LineTo(l + 1, t + 1);
    canvas.LineTo(r - 1, t + 1);
    canvas.pen().color = c.bottom_right;
    canvas.MoveTo(l + 1, b - 1);
    canvas.LineTo(r, b - 1);
    canvas.LineTo(r, t);
  }
  canvas.pen() = saved_pen;
  canvas.brush() = saved_brush;
}

}  // namespace stavik
