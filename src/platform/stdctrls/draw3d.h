#pragma once
// Classic 3-D drawing shared by the standard controls: bevelled rings, push-button faces and
// the dotted focus rectangle. The colours are the desktop's system colours, so the controls
// follow the classic palette. Embossed (disabled) text comes from the toolkit's
// embossed_text.h, shared with the controls of the other folders.

#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"
#include "platform/ui/embossed_text.h"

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

}  // namespace stavik
