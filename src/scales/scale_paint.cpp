// TScale painting: background and frame of an opaque scale, the ticks and labels that the tick
// engine computed, the messages of unusable date/time ranges, the caption and the base line.

#include <algorithm>
#include <span>
#include <string_view>

#include "platform/gfx/canvas.h"
#include "scales/scale.h"

namespace stavik {

namespace {

// Mark lengths are in pixels. kHorizMainTick also sets how far below the base line the labels of
// an sctXT axis and the horizontal messages start.
constexpr int kHorizMainTick = 7;
constexpr int kHorizShortTick = 4;
constexpr int kVertMainTick = 6;
constexpr int kVertShortTick = 4;
// Horizontal labels keep this far from the control's left and right edges.
constexpr int kEdgeGap = 2;
// Vertical labels stand this far from the base line.
constexpr int kVertLabelGap = 8;
// Pixel coordinates beyond this are far outside any bitmap; sums stay within int.
constexpr long long kPixelLimit = 1 << 30;

// Adds in 64 bits and clamps to plus or minus 2^30. So a pixel near INT_MAX plus an offset of 10
// gives 1073741824 instead of overflowing, and later sums such as x + half stay within int.
int Shift(int pixel, int offset) {
  return int(
      std::clamp<long long>(static_cast<long long>(pixel) + offset, -kPixelLimit, kPixelLimit));
}

// Any value other than kInvalidDateTime, kNone included, maps to the below-one-second text;
// callers pass only messages that are not kNone.
const char* MessageText(ScaleMessage message) {
  return message == ScaleMessage::kInvalidDateTime ? "invalid DateTime scale"
                                                   : "DateTime range is below 1 second";
}

}  // namespace

// When a target canvas is set, the scale paints there at the target offset and leaves the canvas
// it was given untouched.
void TScale::Paint(Canvas& canvas) {
  // The form paints a scale only once it lies on a showing form: from then on it paints itself.
  if (!shown_by_form_) {
    shown_by_form_ = true;
    suspend_paint_ = false;
  }
  if (target_canvas_) {
    PaintScale(*target_canvas_, target_dx_, target_dy_);
  } else {
    PaintScale(canvas, 0, 0);
  }
}

// Gives the base line's coordinate across the axis, keeping the margin from the rectangle's edge.
// With Height 40 and margin_bottom_ 5, an sctXB base line lies on row 34, the last row being 39.
int TScale::BaseLine() const {
  switch (scale_type_) {
    case sctXB:
      return Height() - margin_bottom_ - 1;
    case sctXT:
      return margin_top_;
    case sctYL:
      return margin_left_;
    case sctYR:
      return Width() - margin_right_ - 1;
  }
  return 0;
}

void TScale::PaintScale(Canvas& canvas, int dx, int dy) {
  if (!Visible() || IsLoading() || suspend_paint_) return;
  const bool horizontal = IsHorizontalScale(scale_type_);
  canvas.font() = GetFont().Description();
  OnBeforeScaleRendered(this, canvas);
  // A transparent scale draws straight onto the target, so its coordinates carry the target
  // offset. The base line, a y on horizontal axes, moves by dy, and positions along the axis move
  // by dx; on vertical axes it is the other way round.
  if (transparent_) {
    // Only the axis, straight onto the target, shifted by the target offset.
    canvas.pen() = Pen{color_scale_};
    const int base = Shift(BaseLine(), horizontal ? dy : dx);
    const int along = horizontal ? dx : dy;
    DrawScale(canvas, base, along);
    if (show_base_line_) DrawBaseLine(canvas, base, along);
    OnAfterScaleRendered(this, canvas);
    return;
  }
  // An opaque scale renders into its own bitmap at bitmap coordinates, hence the reset origin and
  // clip, and copies the whole bitmap to (dx, dy) at the end.
  picture_.SetSize(Width(), Height());
  Canvas& pc = picture_.GetCanvas();
  pc.SetOrigin({0, 0});
  pc.ResetClip();
  pc.font() = GetFont().Description();
  pc.pen() = Pen{color_back_gnd_};
  pc.brush() = Brush{color_back_gnd_, BrushStyle::kSolid};
  pc.FillRect(picture_.Bounds());
  pc.pen() = Pen{color_scale_};
  DrawScale(pc, BaseLine(), 0);
  if (show_base_line_) DrawBaseLine(pc, BaseLine(), 0);
  // OnAfterScaleRendered sees the bitmap canvas before the frame is drawn, so the frame covers
  // whatever the handler adds near the edges.
  OnAfterScaleRendered(this, pc);
  DrawFrameStyle(pc, frame_style_, 0, 0, Width() - 1, Height() - 1, frame_colors_.light,
                 kColorSilver, frame_colors_.shadow, frame_colors_.dark);
  canvas.Draw(dx, dy, picture_);
}

void TScale::DrawScale(Canvas& canvas, int base, int along) {
  // A clear brush keeps label text from painting a background box over what lies beneath a
  // transparent scale.
  canvas.brush().style = transparent_ ? BrushStyle::kClear : BrushStyle::kSolid;
  tick_record_.clear();
  const ScaleTickPass pass = ComputeScaleTicks(TickSettings());
  // The drawing functions take this pointer by reference and stop once it is null, which they
  // check after each OnScaleTickDrawn call. A null pointer afterwards also skips the caption,
  // while a message pass always keeps it.
  Canvas* target = &canvas;
  if (pass.message != ScaleMessage::kNone) {
    DrawMessage(canvas, pass.message, base, along);
  } else if (IsHorizontalScale(scale_type_)) {
    DrawHorizScale(target, pass, base, along);
  } else {
    DrawVertScale(target, pass, base, along);
  }
  if (target) DrawCaption(*target, base, along);
}

void TScale::DrawHorizScale(Canvas*& canvas, const ScaleTickPass& pass, int base, int along) {
  const int direction = scale_type_ == sctXT ? 1 : -1;
  const bool logarithmic = pass.kind == ScaleTickKind::kLogarithmic;
  const int right = Shift(Width(), along);
  // The left end of a text of width w centred at x, kept inside the control.
  auto text_left = [&](int x, int w) {
    const int half = w / 2;
    // With right 200 and kEdgeGap 2, a 20-pixel text at x 195 would reach 205, so it starts at
    // 178. At x 5 with along 0, it starts at 2 instead of -5.
    if (x + half >= right - kEdgeGap) return right - 2 * half - kEdgeGap;
    return x - std::min(x - Shift(kEdgeGap, along), half);
  };
  for (const ScaleTick& tick : pass.ticks) {
    if (!canvas) return;
    const int x = Shift(ScaleValueToPixel(tick.value), along);
    const int length = tick.main ? kHorizMainTick : kHorizShortTick;
    canvas->MoveTo(x, base);
    canvas->LineTo(x, base + direction * length);
    if (tick.recorded) Record(tick.value);
    // A logarithmic pass fires the tick event right after the mark, before the labels; other
    // passes fire it after them.
    if (logarithmic) OnScaleTickDrawn(this, canvas, scale_type_, tick.value, x, base);
    if (!canvas) return;
    if (!tick.label.empty()) {
      const Size size = canvas->TextExtent(tick.label);
      // An sctXT label starts kHorizMainTick below the base line; an sctXB label ends 7 pixels
      // above it.
      const int top = scale_type_ == sctXT ? base + kHorizMainTick : base - size.height - 7;
      canvas->TextOut(text_left(x, size.width), top, tick.label);
    }
    if (!tick.date_line.empty()) {
      const Size size = canvas->TextExtent(tick.date_line);
      // The date line moves one text height further from the base line. On sctXB with text 13
      // high, it starts at base - 33, above the time label at base - 20.
      const int date_base = base + direction * size.height;
      const int top =
          scale_type_ == sctXT ? date_base + kHorizMainTick : date_base - size.height - 7;
      canvas->TextOut(text_left(x, size.width), top, tick.date_line);
    }
    if (!logarithmic) OnScaleTickDrawn(this, canvas, scale_type_, tick.value, x, base);
  }
}

void TScale::DrawVertScale(Canvas*& canvas, const ScaleTickPass& pass, int base, int along) {
  // Ticks point right from the base line on sctYL and left on sctYR; logarithmic axes draw every
  // mark long.
  const int direction = scale_type_ == sctYR ? -1 : 1;
  const bool logarithmic = pass.kind == ScaleTickKind::kLogarithmic;
  const bool date_time = pass.kind == ScaleTickKind::kDateTime;
  if (!canvas) return;
  // Numeric labels are centred on their tick by the height of a digit, measured once; date/time
  // labels use their own text height.
  const int digit_height = canvas->TextHeight("0");
  auto text_left = [&](int w) {
    return scale_type_ == sctYL ? base + kVertLabelGap : base - w - kVertLabelGap;
  };
  for (const ScaleTick& tick : pass.ticks) {
    if (!canvas) return;
    const int y = Shift(ScaleValueToPixel(tick.value), along);
    const int length = tick.main || logarithmic ? kVertMainTick : kVertShortTick;
    canvas->MoveTo(base, y);
    canvas->LineTo(base + direction * length, y);
    if (tick.recorded) Record(tick.value);
    OnScaleTickDrawn(this, canvas, scale_type_, tick.value, base, y);
    if (!canvas) return;
    if (!tick.label.empty()) {
      const Size size = canvas->TextExtent(tick.label);
      const int h = date_time ? size.height : digit_height;
      canvas->TextOut(text_left(size.width), y - h / 2, tick.label);
    }
    if (!tick.date_line.empty()) {
      const Size size = canvas->TextExtent(tick.date_line);
      // The date line sits directly above its label. On a date/time axis with text 14 high, the
      // label starts at y - 7 and the date line at y - 21.
      canvas->TextOut(text_left(size.width), y - 3 * (size.height / 2), tick.date_line);
    }
  }
}

void TScale::DrawMessage(Canvas& canvas, ScaleMessage message, int base, int along) {
  const int p = Shift(ScaleValueToPixel((range_low_ + range_high_) / 2), along);
  if (IsHorizontalScale(scale_type_)) {
    const std::string_view text = MessageText(message);
    canvas.TextOut(p - canvas.TextWidth(text) / 2, base + kHorizMainTick, text);
    return;
  }
  // On vertical axes the message is split into short lines stacked from one text height above the
  // mid-range pixel. They are left-aligned 2 pixels right of the base line on sctYL and
  // right-aligned 2 pixels left of it otherwise.
  static constexpr std::string_view kInvalid[] = {"invalid", "DateTime", "scale"};
  static constexpr std::string_view kBelow[] = {"DateTime", "range is", "below 1", "second"};
  const std::span<const std::string_view> lines = message == ScaleMessage::kInvalidDateTime
                                                      ? std::span<const std::string_view>(kInvalid)
                                                      : std::span<const std::string_view>(kBelow);
  const int h = canvas.TextHeight("T");
  int y = p - h;
  for (std::string_view line : lines) {
    const int left = scale_type_ == sctYL ? base + 2 : base - canvas.TextWidth(line) - 2;
    canvas.TextOut(left, y, line);
    y += h;
  }
}

void TScale::DrawCaption(Canvas& canvas, int base, int along) {
  if (Caption().empty()) return;
  // CaptionPosX and CaptionPosY are offsets: along the axis from the anchor point, and across it
  // from the base line.
  int x = caption_pos_x_;
  int y = caption_pos_y_;
  if (IsHorizontalScale(scale_type_)) {
    switch (caption_anchor_) {
      case uaSclTopLft:
        x += margin_left_;
        break;
      case uaSclCenter:
        // With Width 300 and margins 20 and 10, the centre anchor adds 20 + 135 = 155 to
        // CaptionPosX.
        x += margin_left_ + (Width() - margin_left_ - margin_right_) / 2;
        break;
      case uaSclBotRgt:
        x += Width() - margin_right_;
        break;
    }
    x = Shift(x, along);
    y = Shift(y, base);
  } else {
    x = Shift(x, base);
    switch (caption_anchor_) {
      case uaSclTopLft:
        y += margin_top_;
        break;
      case uaSclCenter:
        y += margin_top_ + (Height() - margin_top_ - margin_bottom_) / 2;
        break;
      case uaSclBotRgt:
        y += Height() - margin_bottom_;
        break;
    }
    y = Shift(y, along);
  }
  const int width = canvas.TextWidth(Caption());
  // Right-justified captions end at x and centred ones are centred on it; any other alignment
  // keeps x as the left edge.
  if (caption_alignment_ == taRightJustify) x -= width;
  if (caption_alignment_ == taCenter) x -= width / 2;
  canvas.TextOut(x, y, Caption());
}

void TScale::DrawBaseLine(Canvas& canvas, int base, int along) {
  // The colour is set again because tick handlers have had the canvas since PaintScale chose the
  // pen.
  canvas.pen().color = color_scale_;
  if (IsHorizontalScale(scale_type_)) {
    canvas.MoveTo(Shift(margin_left_, along), base);
    canvas.LineTo(Shift(Width() - margin_right_ - 1, along), base);
  } else {
    canvas.MoveTo(base, Shift(margin_top_, along));
    canvas.LineTo(base, Shift(Height() - margin_bottom_ - 1, along));
  }
}

}  // namespace stavik
