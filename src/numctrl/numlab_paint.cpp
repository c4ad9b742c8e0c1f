// Painting of the numeric label: captions, the framed box and the value text, built in the
// label's own bitmap and copied to the parent in one step.

#include "numctrl/numlab.h"
#include "platform/gfx/canvas.h"

namespace stavik {

namespace {

// The sample whose height sets the text line of all three texts: it reaches as high and as low
// as the font does, accented capitals included ("(8g]}ÜÄ§" in Windows-1252).
constexpr std::string_view kHeightSample = "(8g]}\xDC\xC4\xA7";

constexpr Color kEmbossLight = kColorWhite;
constexpr Color kEmbossShadow = kColorGray;
constexpr Color kDisabledText = kColorGray;

// Bevel colours of a framed box: the outer rectangle, the inner top-left line and the
// bottom-right line.
struct BoxBevel {
  Color outer, top_left, bottom_right;
};

BoxBevel BevelOf(TFrameStyle style, const FrameColors& colors) {
  switch (style) {
    case fsRaised:
      return {colors.shadow, colors.light, colors.dark};
    case fsEmbossed:
      return {colors.light, colors.shadow, colors.shadow};
    case fsEngraved:
      return {colors.shadow, colors.light, colors.light};
    default:
      return {colors.shadow, colors.dark, colors.light};  // fsLowered
  }
}

}  // namespace

void TNumLab::PaintPicture() {
  picture_.SetSize(Width(), Height());
  Canvas& canvas = picture_.GetCanvas();
  canvas.SetOrigin({0, 0});
  canvas.ResetClip();
  canvas.pen() = Pen{};
  canvas.font() = GetFont().Description();
  const int y0 = (Height() - canvas.TextHeight(kHeightSample)) / 2;

  // White is what the AND with the parent leaves untouched.
  picture_.Fill(transparent_ ? kColorWhite : color_out_bakg_);
  DrawCaptions(canvas, y0);
  DrawBox(canvas);
  DrawBoxText(canvas, y0);
}

void TNumLab::Paint(Canvas& canvas) {
  PaintPicture();
  if (!transparent_) {
    canvas.Draw(0, 0, picture_);
    return;
  }
  // The inside of the box on the parent turns white first, so that the AND keeps the box's
  // own colours there while the rest of the parent shows through.
  canvas.brush() = Brush{kColorWhite, BrushStyle::kSolid};
  canvas.FillRect({left_space_ + 2, 2, left_space_ + BoxWidth(), Height() - 2});
  canvas.DrawAnd(0, 0, picture_);
}

void TNumLab::DrawCaption(Canvas& canvas, int x, int y0, const std::string& text) {
  if (Enabled()) {
    canvas.font().color = color_out_text_;
    canvas.TextOut(x, y0, text);
    return;
  }
  canvas.font().color = kEmbossLight;
  canvas.TextOut(x + 1, y0 + 1, text);
  canvas.font().color = kEmbossShadow;
  canvas.TextOut(x, y0, text);
}

void TNumLab::DrawCaptions(Canvas& canvas, int y0) {
  canvas.brush().style = BrushStyle::kClear;
  const int l = left_space_;
  const int w = BoxWidth();
  if (!left_text_.empty()) {
    const int width = canvas.TextWidth(left_text_);
    const int x = left_text_alignment_ == taLeftJustify    ? 7
                  : left_text_alignment_ == taRightJustify ? l - width - 5
                                                           : (l - width) / 2;
    DrawCaption(canvas, x, y0, left_text_);
  }
  if (!right_text_.empty()) {
    const int width = canvas.TextWidth(right_text_);
    const int x = right_text_alignment_ == taLeftJustify ? l + w + 7
                  : right_text_alignment_ == taRightJustify
                      ? Width() - width - 6
                      : (Width() - l - w - width) / 2 + l + w + 1;
    DrawCaption(canvas, x, y0, right_text_);
  }
}

void TNumLab::DrawBox(Canvas& canvas) {
  const int l = left_space_;
  const int w = BoxWidth();
  const int h = Height();
  canvas.brush() = Brush{color_lab_bakg_, BrushStyle::kSolid};
  if (frame_style_ == fsNone || frame_style_ == fsSimple) {
    canvas.pen() = Pen{frame_style_ == fsNone ? color_lab_bakg_ : frame_colors_.shadow};
    canvas.Rectangle(l, 0, l + w + 2, h);
    return;
  }
  const BoxBevel bevel = BevelOf(frame_style_, frame_colors_);
  canvas.pen() = Pen{bevel.outer};
  canvas.Rectangle(l, 0, l + w + 2, h - 1);
  canvas.pen().color = bevel.top_left;
  canvas.MoveTo(l + 1, h - 3);
  canvas.LineTo(l + 1, 1);
  canvas.LineTo(l + w + 1, 1);
  canvas.pen().color = bevel.bottom_right;
  canvas.MoveTo(l + 1, h - 1);
  canvas.LineTo(l + w + 2, h - 1);
  canvas.LineTo(l + w + 2, 0);
}

void TNumLab::DrawBoxText(Canvas& canvas, int y0) {
  const BoxText box = MakeBoxText(canvas);
  if (box.text.empty()) return;
  const int l = left_space_;
  const int w = BoxWidth();
  const int x = alignment_ == taLeftJustify    ? l + 4
                : alignment_ == taRightJustify ? l + w - box.width - 2
                                               : l + (w - box.width) / 2 + 2;
  canvas.brush().style = BrushStyle::kClear;
  canvas.font().color = Enabled() ? color_lab_text_ : kDisabledText;
  canvas.TextRect({l + 3, 2, l + w - 1, Height() - 3}, x, y0, box.text);
}

}  // namespace stavik
