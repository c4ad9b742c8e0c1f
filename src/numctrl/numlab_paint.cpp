// Painting of the numeric label: captions, the framed box and the value text, built in the
// label's own bitmap and copied to the parent in one step.

#include "numctrl/numlab.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/embossed_text.h"

namespace stavik {

namespace {

// The sample whose height sets the text line of all three texts: it reaches as high and as low
// as the font does, accented capitals included ("(8g]}ÜÄ§" in Windows-1252).
constexpr std::string_view kHeightSample = "(8g]}\xDC\xC4\xA7";

constexpr Color kEmbossLight = kColorWhite;
constexpr Color kEmbossShadow = kColorGray;
constexpr Color kDisabledText = kColorGray;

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
  DrawEmbossedText(canvas, x, y0, text, kEmbossLight, kEmbossShadow);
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
  DrawFrameStyle(canvas, frame_style_, {l, 0, l + w + 2, h}, color_lab_bakg_, frame_colors_);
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
