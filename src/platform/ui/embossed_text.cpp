/*
 * Draws the light copy one pixel right and down first, so the shadow copy at (x, y) lies on top;
 * only the font colour is restored.
 */
#include "platform/ui/embossed_text.h"

#include "platform/gfx/canvas.h"

namespace stavik {

void DrawEmbossedText(Canvas& canvas, int x, int y, std::string_view text, Color light,
                      Color shadow) {
  const Color saved_color = canvas.font().color;
  canvas.brush().style = BrushStyle::kClear;
  canvas.font().color = light;
  canvas.TextOut(x + 1, y + 1, text);
  canvas.font().color = shadow;
  canvas.TextOut(x, y, text);
  canvas.font().color = saved_color;
}

}  // namespace stavik
