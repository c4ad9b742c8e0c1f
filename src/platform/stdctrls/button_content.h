#pragma once
// The inside of a picture button (speed buttons and bitmap buttons): a glyph and a caption
// placed side by side or one above the other, together centred in the button unless a margin
// pins them to the edge the glyph is on.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/enum_names.h"
#include "platform/gfx/geometry.h"

namespace stavik {

class Bitmap;
class Canvas;

enum TButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
constexpr std::size_t EnumSize(TButtonLayout) {
  return blGlyphBottom + 1;
}

inline constexpr EnumNames<TButtonLayout> kButtonLayoutNames({
    {blGlyphLeft, "blGlyphLeft"},
    {blGlyphRight, "blGlyphRight"},
    {blGlyphTop, "blGlyphTop"},
    {blGlyphBottom, "blGlyphBottom"},
});

struct ButtonContent {
  const Bitmap* glyph = nullptr;  // none when null or empty
  std::string_view caption;       // with accelerator marks
  TButtonLayout layout = blGlyphLeft;
  int margin = -1;  // pixels between the glyph's edge and the button's; -1 centres everything
  int spacing = 4;  // pixels between glyph and caption
  bool enabled = true;
};

// Draws the content into `box` with the canvas font. Returns the rectangle the caption took
// (empty when there is no caption), where a focus rectangle may go around it.
Rect DrawButtonContent(Canvas& canvas, const Rect& box, const ButtonContent& content);

}  // namespace stavik
