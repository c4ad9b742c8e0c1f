/*
 * Lays out and paints a picture button's glyph and caption inside a box. The glyph's size and the
 * caption's size (with its accelerator marks stripped) are added up along the layout direction,
 * with the spacing between them. The group then starts either centred (negative margin) or pinned
 * at the margin from the edge the glyph is on. Each piece is centred across the other axis. The
 * glyph is drawn first, then the caption clipped to the box, and the caption's rectangle is
 * returned for a focus ring.
 */
#include "platform/stdctrls/button_content.h"

#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"
#include "platform/stdctrls/pictures.h"
#include "platform/stdctrls/text_layout.h"

namespace stavik {

Rect DrawButtonContent(Canvas& canvas, const Rect& box, const ButtonContent& content) {
  const bool has_glyph = content.glyph && !content.glyph->IsEmpty();
  const Size glyph = has_glyph ? Size{content.glyph->Width(), content.glyph->Height()} : Size{};
  const std::string text = StripAccelerator(content.caption).text;
  const Size text_size = text.empty() ? Size{} : canvas.TextExtent(text);
  // Spacing counts only when both pieces exist, so a lone glyph or a lone caption is centred by
  // itself.
  const int spacing = has_glyph && !text.empty() ? content.spacing : 0;
  const bool horizontal = content.layout == blGlyphLeft || content.layout == blGlyphRight;

  // Extent of the whole group along the layout direction, and where it starts.
  const int along_box = horizontal ? box.Width() : box.Height();
  const int along_glyph = horizontal ? glyph.width : glyph.height;
  const int along_text = horizontal ? text_size.width : text_size.height;
  const int total = along_glyph + spacing + along_text;
  // Example: box 100 wide, glyph 16, spacing 4, text 40 gives total 60 and a centred start of (100
  // - 60) / 2 = 20, so the glyph is at 20 and the text at 40.
  int start = content.margin < 0 ? (along_box - total) / 2 : content.margin;
  const bool glyph_first = content.layout == blGlyphLeft || content.layout == blGlyphTop;
  // With the glyph on the right or bottom, the margin counts from the far edge. Margin 5 in the
  // same box gives start 100 - 5 - 60 = 35: the text is at 35 and the glyph at 35 + 40 + 4 = 79,
  // ending 5 pixels from the right.
  if (!glyph_first && content.margin >= 0) start = along_box - content.margin - total;

  const int glyph_at = glyph_first ? start : start + along_text + spacing;
  const int text_at = glyph_first ? start + along_glyph + spacing : start;

  Point glyph_pos;
  Rect text_rect;
  if (horizontal) {
    glyph_pos = {box.left + glyph_at, box.top + (box.Height() - glyph.height) / 2};
    const int y = box.top + (box.Height() - text_size.height) / 2;
    text_rect = {box.left + text_at, y, box.left + text_at + text_size.width, y + text_size.height};
  } else {
    glyph_pos = {box.left + (box.Width() - glyph.width) / 2, box.top + glyph_at};
    const int x = box.left + (box.Width() - text_size.width) / 2;
    text_rect = {x, box.top + text_at, x + text_size.width, box.top + text_at + text_size.height};
  }

  if (has_glyph) DrawGlyph(canvas, glyph_pos.x, glyph_pos.y, *content.glyph, content.enabled);
  // A glyph-only button returns an empty rectangle, so no focus ring is placed around text.
  if (text.empty()) return {};
  TextBoxStyle style;
  style.enabled = content.enabled;
  // The caption may reach past the box on a small button; it is clipped to the box.
  const Rect clip = Intersect(text_rect, box);
  if (!clip.IsEmpty()) {
    // The clip is changed only between saving and restoring the state, so the caller's clip region
    // comes back afterwards; the intersection above only decides whether anything is drawn.
    const CanvasState saved = canvas.SaveState();
    canvas.IntersectClipRect(box);
    // The unstripped caption is passed so the accelerator can be underlined; the measuring above
    // used the stripped text.
    DrawCaption(canvas, text_rect, content.caption, style);
    canvas.RestoreState(saved);
  }
  return text_rect;
}

}  // namespace stavik
