#pragma once
// Caption text of the standard controls: accelerator marks ("&Close" shows "Close" with the C
// underlined, "&&" shows one "&"), line breaking with or without word wrap, and placing the
// lines in a box by horizontal and vertical alignment.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/ui/alignment.h"

namespace stavik {

class Canvas;
struct Font;

struct CaptionText {
  std::string text;          // without accelerator marks
  int underline_index = -1;  // the character that follows the accelerator mark, or -1
};

CaptionText StripAccelerator(std::string_view caption);

// A canvas for measuring text with `font` outside of painting (e.g. to fit a control's size to
// its caption). Shared; valid until the next call.
Canvas& MeasuringCanvas(const Font& font);

// The caption split into lines: at line breaks (CR, LF or CR LF) and, with `word_wrap`, between
// words so that each line fits `width` with the canvas font. A word wider than `width` keeps a
// line of its own. Spaces at a wrap point are dropped.
std::vector<std::string> BreakLines(Canvas& canvas, std::string_view text, int width,
                                    bool word_wrap);

struct TextBoxStyle {
  TAlignment align = taLeftJustify;
  TTextLayout layout = tlTop;
  bool word_wrap = false;
  bool show_accelerator = true;
  bool enabled = true;
};

// The size the caption needs with the canvas font: the widest line and all lines' height.
// Without word wrap `wrap_width` is ignored.
Size MeasureCaption(Canvas& canvas, std::string_view caption, int wrap_width,
                    const TextBoxStyle& style);

// Draws the caption into `box` with the canvas font and its colour (embossed grey when not
// enabled), clipped to the box, without a background.
void DrawCaption(Canvas& canvas, const Rect& box, std::string_view caption,
                 const TextBoxStyle& style);

}  // namespace stavik
