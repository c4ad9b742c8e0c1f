/*
 * Draws and measures text in the current font. Each call looks up a cached font instance, and
 * DrawText paints the background cell, the glyph masks and any underline or strikeout, each
 * clipped to a rectangle in bitmap coordinates. TextOut and TextRect convert the logical position
 * with ToDevice and pass in their clip, while the measuring calls only read the instance's widths
 * and metrics.
 */
#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/font_cache.h"
#include "platform/gfx/raster.h"

namespace stavik {

int Canvas::DrawText(Point at, std::string_view text, const Rect& clip) {
  FontInstance& instance = FindFontInstance(font_);
  const TextMetrics& metrics = instance.Metrics();
  const int width = instance.TextWidth(text);
  // An empty clip draws nothing but still returns the width, so TextOut advances the pen all the
  // same.
  if (clip.IsEmpty()) return width;
  // Text ignores the pen mode: the classic desktop always copies text and its background.
  if (brush_.style == BrushStyle::kSolid) {
    RasterTarget background{*target_, clip, ResolveColor(brush_.color), PenMode::kCopy};
    FillRectangle(background, {at.x, at.y, at.x + width, at.y + metrics.height});
  }
  RasterTarget ink{*target_, clip, ResolveColor(font_.color), PenMode::kCopy};
  const int baseline = at.y + metrics.ascent;
  // baseline - ascent is at.y and baseline + descent is at.y + height, so glyphs are drawn only
  // when the cell's rows overlap the clip.
  if (baseline - metrics.ascent < clip.bottom && baseline + metrics.descent > clip.top) {
    int pen_x = at.x;
    for (char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      const int advance = instance.Advance(byte);
      const GlyphImage& glyph = instance.Glyph(byte);
      const int x0 = pen_x + glyph.left;
      // glyph.top counts upward from the baseline, so the image's first row is top rows above it.
      const int y0 = baseline - glyph.top;
      // The pen advances before the clip tests, so glyphs that are skipped still move the text on.
      pen_x += advance;
      if (x0 >= clip.right) break;
      if (x0 + glyph.width <= clip.left) continue;
      // These ranges trim the glyph to the clip; with clip.top = 5 and y0 = 3, drawing starts at
      // glyph row 2, and an empty range runs no loop.
      const int first_row = std::max(0, clip.top - y0);
      const int last_row = std::min(glyph.height, clip.bottom - y0);
      const int first_column = std::max(0, clip.left - x0);
      const int last_column = std::min(glyph.width, clip.right - x0);
      for (int gy = first_row; gy < last_row; ++gy) {
        const std::uint8_t* mask = glyph.mask.data() + std::size_t(gy) * std::size_t(glyph.width);
        Color* row = target_->Row(y0 + gy);
        for (int gx = first_column; gx < last_column; ++gx) {
          // Any nonzero mask byte sets the ink colour outright, with no blending.
          if (mask[gx]) row[x0 + gx] = ink.color;
        }
      }
    }
  }
  if (font_.underline) {
    const LineDecoration line = instance.Underline();
    // The underline offset counts downward from the baseline and spans the full text width.
    FillRectangle(
        ink, {at.x, baseline + line.offset, at.x + width, baseline + line.offset + line.thickness});
  }
  if (font_.strikeout) {
    const LineDecoration line = instance.Strikeout();
    FillRectangle(
        ink, {at.x, baseline + line.offset, at.x + width, baseline + line.offset + line.thickness});
  }
  return width;
}

void Canvas::TextOut(int x, int y, std::string_view text) {
  const int width = DrawText(ToDevice({x, y}), text, DeviceClip());
  const std::int64_t end = std::int64_t(x) + width;
  // The end is summed in 64-bit and clamped into int; the pen stays in logical coordinates and
  // keeps its y.
  pen_pos_ = {int(std::clamp<std::int64_t>(end, INT_MIN, INT_MAX)), y};
}

void Canvas::TextRect(const Rect& clip, int x, int y, std::string_view text) {
  const Rect area = Intersect(DeviceClip(), ToDeviceRect(clip));
  if (area.IsEmpty()) return;
  if (brush_.style == BrushStyle::kSolid) {
    RasterTarget background{*target_, area, ResolveColor(brush_.color), PenMode::kCopy};
    // The brush fills the whole clipped area, not just the text cell, before DrawText fills the
    // cell again.
    FillRectangle(background, area);
  }
  // Unlike TextOut, the pen position is left unchanged.
  DrawText(ToDevice({x, y}), text, area);
}

int Canvas::TextWidth(std::string_view text) {
  return FindFontInstance(font_).TextWidth(text);
}

int Canvas::TextHeight(std::string_view) {
  // The text is ignored: every text, the empty one too, has the font's cell height.
  return FindFontInstance(font_).Metrics().height;
}

Size Canvas::TextExtent(std::string_view text) {
  FontInstance& instance = FindFontInstance(font_);
  return {instance.TextWidth(text), instance.Metrics().height};
}

TextMetrics Canvas::GetTextMetrics() {
  return FindFontInstance(font_).Metrics();
}

}  // namespace stavik
