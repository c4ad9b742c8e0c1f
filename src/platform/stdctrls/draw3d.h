#pragma once
// Classic 3-D drawing shared by the standard controls: bevelled frames, push-button faces,
// the dotted focus rectangle and embossed (disabled) text. The colours are the desktop's
// system colours, so the controls follow the classic palette.

#include <string_view>

#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"

namespace stavik {

class Canvas;

// Draws `width` rings inside `r`: the top and left edges in `top_left`, the bottom and right
// edges in `bottom_right` (which also takes the top-right and bottom-left corner pixels).
// Returns the rectangle inside the rings.
Rect Frame3D(Canvas& canvas, Rect r, Color top_left, Color bottom_right, int width);

// A raised ring (highlight above, shadow below) or a lowered one.
Rect RaisedFrame(Canvas& canvas, Rect r, int width);
Rect LoweredFrame(Canvas& canvas, Rect r, int width);

// The two-pixel face of a push button: raised, or pressed in. A button that would answer the
// Enter key (the default one, or one with the focus) gets a black ring around it. Fills the
// inside with the button face colour and returns it.
Rect DrawButtonFace(Canvas& canvas, Rect r, bool pressed, bool default_ring);

// The dotted focus rectangle: every second pixel of the outline inverted, so that drawing it
// twice restores the picture.
void DrawFocusRect(Canvas& canvas, const Rect& r);

// Text of a disabled control: in the shadow colour with a highlight copy one pixel below and
// to the right. Uses the canvas font but not its colour; the brush is left clear.
void DrawEmbossedText(Canvas& canvas, int x, int y, std::string_view text);

}  // namespace stavik
