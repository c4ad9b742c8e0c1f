#pragma once
// Text of a disabled control, drawn embossed: the same text in a light colour one pixel right
// and down, then in a shadow colour in its place. Every control that greys out its captions
// draws them here.

#include <string_view>

#include "platform/gfx/color.h"

namespace stavik {

class Canvas;

// Uses the canvas font but not its colour, which is kept; the brush is left clear. The standard
// controls take the desktop's button highlight and shadow; the numeric controls white and grey.
void DrawEmbossedText(Canvas& canvas, int x, int y, std::string_view text,
                      Color light = kColorBtnHighlight, Color shadow = kColorBtnShadow);

}  // namespace stavik
