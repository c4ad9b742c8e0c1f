// Text labels and cross hairs, drawn on top of the data.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/rchart.h"
#include "platform/gfx/canvas.h"

namespace stavik {

namespace {

// Splits the caption at each '\n'. An empty caption gives one empty line, and a trailing newline
// gives a trailing empty line: "a\nb\n" gives "a", "b", "".
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    // At npos the length argument stays npos, so substr takes the rest of the text.
    lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// A pixel position given by a caller, limited like mapped points; NaN gives nothing.
bool PixelPosition(double v, int& out) {
  if (std::isnan(v)) return false;
  // Clamped to ±30000 before rounding so the cast to int cannot overflow.
  out = static_cast<int>(std::nearbyint(std::clamp(v, -30000.0, 30000.0)));
  return true;
}

}  // namespace

void TCustomRChart::DrawTextLabels(Canvas& canvas, int left, int top) {
  // Walks from the last label to the first, so label 1 is painted last and ends up on top.
  for (int n = kTextLabels; n >= 1; --n) {
    const TTextLabel& label = *text_labels_[std::size_t(n - 1)];
    if (label.Mode() == tlOff || !label.Visible()) continue;
    DrawTextLabel(canvas, label, left, top);
  }
}

void TCustomRChart::DrawTextLabel(Canvas& canvas, const TTextLabel& label, int left, int top) {
  Point world;
  const TTxtLblAttachMode attach = label.AttachToData();
  const bool x_world = attach == tlamXOnly || attach == tlamBoth;
  const bool y_world = attach == tlamYOnly || attach == tlamBoth;
  if (x_world || y_world) {
    // The unused coordinate may be anything; only the mapped one must be a number.
    if (!MapClamped(label.Layer(), x_world ? label.PosX() : 0, y_world ? label.PosY() : 0, world)) {
      return;
    }
  }
  int x = world.x, y = world.y;
  // A coordinate not attached to data is taken directly as a control pixel.
  if (!x_world && !PixelPosition(label.PosX(), x)) return;
  if (!y_world && !PixelPosition(label.PosY(), y)) return;
  // Anchors are control pixels; the plot bitmap starts at (ML, MT).
  x += left - margin_left_;
  y += top - margin_top_;

  canvas.font() = label.GetFont().Description();
  canvas.pen() = Pen{label.ColorBorder(), PenStyle::kSolid, 1, PenMode::kCopy};
  canvas.brush() =
      Brush{label.ColorBkg(), label.Transparent() ? BrushStyle::kClear : BrushStyle::kSolid};
  const std::vector<std::string> lines = SplitLines(label.Caption());
  const int n = int(lines.size());
  int w = 0;
  for (const std::string& line : lines) w = std::max(w, canvas.TextWidth(line));
  // If every line measures zero width, the width of the whole caption is used instead.
  if (w == 0) w = canvas.TextWidth(label.Caption());
  // The height of the whole caption is used as the height of each line.
  const int h = canvas.TextHeight(label.Caption());

  // By default y is the bottom of the text block. With h 12 and two lines, vaTop moves it down 24
  // and vaCenter moves it down 12.
  if (label.VerticalAlignment() == vaTop) y += h * n;
  if (label.VerticalAlignment() == vaCenter) y += h * n / 2;
  if (label.Alignment() == taRightJustify) x -= w;
  if (label.Alignment() == taCenter) x -= w / 2;

  // Pads the block by 4 pixels left and right and 2 pixels above and below: x 100, y 50, w 40, h
  // 12, n 2 gives (96, 24, 144, 52).
  const Rect box{x - 4, y - h * n - 2, x + w + 4, y + 2};
  switch (label.Mode()) {
    case tlsimple:
      if (!label.Transparent()) {
        // Drawing the border in the background colour makes it vanish into the fill.
        canvas.pen().color = label.ColorBkg();
        canvas.Rectangle(box);
      }
      break;
    case tlBox:
      canvas.Rectangle(box);
      break;
    case tlUnderline:
      if (!label.Transparent()) {
        canvas.pen().color = label.ColorBkg();
        canvas.Rectangle(box);
      }
      canvas.pen().color = label.ColorBorder();
      // The underline runs along the bottom of the text block, across the widest line.
      canvas.MoveTo(x, y);
      canvas.LineTo(x + w, y);
      break;
    case tlShadow: {
      // The label's brush is saved so the main box can be filled with it after the shadow box has
      // been painted in the shadow colour.
      const Brush brush = canvas.brush();
      canvas.pen().color = label.ColorShadow();
      canvas.brush() = Brush{label.ColorShadow(), BrushStyle::kSolid};
      canvas.Rectangle(box.Offset(label.ShadowDx(), label.ShadowDy()));
      canvas.pen().color = label.ColorBorder();
      canvas.brush() = brush;
      canvas.Rectangle(box);
      break;
    }
    case tlOff:
      return;
  }

  for (int k = 0; k < n; ++k) {
    const std::string& line = lines[std::size_t(k)];
    int offset = 0;
    // A single line needs no offset, because w is already its width.
    if (n > 1) {
      const int lw = canvas.TextWidth(line);
      if (label.Alignment() == taRightJustify) offset = w - lw;
      if (label.Alignment() == taCenter) offset = (w - lw) / 2;
    }
    canvas.TextOut(x + offset, y - h * (n - k), line);
  }
}

void TCustomRChart::DrawCrossHairs(Canvas& canvas, int dx, int dy) {
  // If every hair is off, nothing is drawn and the pen is left untouched.
  if (std::none_of(cross_hairs_.begin(), cross_hairs_.end(),
                   [](const auto& c) { return c->Mode() != chOff; })) {
    return;
  }
  const Pen saved = canvas.pen();
  const int w = Width(), h = Height();
  for (const auto& hair : cross_hairs_) {
    if (hair->Mode() == chOff) continue;
    Point p;
    if (!MapClamped(hair->Layer(), hair->PosX(), hair->PosY(), p)) continue;
    canvas.pen() = Pen{hair->GetColor(), hair->LineType(), hair->LineWid(), PenMode::kCopy};
    canvas.brush() = Brush{chart_color_, BrushStyle::kSolid};
    // Half the line width keeps thick lines clear of the plot border.
    const int d = hair->LineWid() / 2;
    const int right = w - margin_right_ - shadow_width_;
    const int bottom = h - margin_bottom_ - shadow_width_;
    // A line is drawn only while the hair lies strictly inside the plot area, inset by d.
    if ((hair->Mode() == chHoriz || hair->Mode() == chBoth) && margin_top_ + d < p.y &&
        p.y < bottom - d) {
      canvas.MoveTo(margin_left_ + d + 1 + dx, p.y + dy);
      canvas.LineTo(right - d + dx, p.y + dy);
    }
    if ((hair->Mode() == chVert || hair->Mode() == chBoth) && margin_left_ + d < p.x &&
        p.x < right - d) {
      canvas.MoveTo(p.x + dx, margin_top_ + d + 1 + dy);
      canvas.LineTo(p.x + dx, bottom - d + dy);
    }
  }
  // Only the pen is restored; the brush keeps the chart colour.
  canvas.pen() = saved;
}

}  // namespace stavik
