// Painting of the numeric input field: captions, spin buttons, the framed box with its text,
// caret and selection, all drawn into the control's own bitmap.

#include <algorithm>
#include <string_view>

#include "numctrl/numio2.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/embossed_text.h"

namespace stavik {

namespace {

// Measures the line height with ascenders, descenders and accented capitals (the last three
// characters are Ü, Ä and § in Windows-1252), so every font places its text the same way.
constexpr std::string_view kHeightSample = "(8g]}\xDC\xC4\xA7";

constexpr Color kDisabledBoxColor = kColorSilver;
constexpr Color kDisabledTextColor = kColorGray;
constexpr Color kEmbossLight = kColorWhite;
constexpr Color kSpinOutlineColor = kColorGray;
constexpr int kSelectionEndPadding = 2;

void Line(Canvas& canvas, Color color, int x1, int y1, int x2, int y2) {
  canvas.pen().color = color;
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

// A caption; a disabled one is embossed: white a pixel right and down, grey in its place.
void DrawCaption(Canvas& canvas, int x, int y, std::string_view text, Color color, bool enabled) {
  if (!enabled) {
    DrawEmbossedText(canvas, x, y, text, kEmbossLight, kDisabledTextColor);
    return;
  }
  canvas.font().color = color;
  canvas.TextOut(x, y, text);
}

}  // namespace

void TNumIO2::Paint(Canvas& canvas) {
  PaintPicture();
  canvas.Draw(0, 0, picture_);
}

void TNumIO2::PaintPicture() {
  Canvas& canvas = picture_.GetCanvas();
  canvas.font() = GetFont().Description();
  if (auto_size_) {
    const int height = canvas.TextHeight("E0") + 6;
    if (height != Height()) SetHeight(height);
  }
  picture_.SetSize(Width(), Height());
  canvas.SetOrigin({0, 0});
  canvas.ResetClip();
  canvas.pen() = Pen{};
  canvas.brush() = Brush{color_out_bg_};
  canvas.FillRect(picture_.Bounds());
  canvas.brush().style = BrushStyle::kClear;

  const int y0 = (Height() - canvas.TextHeight(kHeightSample)) / 2;
  const int button_space = but_visible_ ? but_width_ + but_space_ : 0;
  DrawCaptions(canvas, y0, button_space);
  if (but_visible_) DrawSpinButtons(canvas);
  DrawBox(canvas);
  const int text_width = canvas.TextWidth(text_);
  ScrollCaretIntoView(canvas, text_width);
  DrawBoxText(canvas, y0, text_width);
  DrawCaretAndSelection(canvas, text_width);
}

void TNumIO2::DrawCaptions(Canvas& canvas, int y0, int button_space) {
  const int l = left_space_;
  const bool enabled = Enabled();
  if (!left_text_.empty()) {
    const int width = canvas.TextWidth(left_text_);
    int x = (l - width) / 2;
    if (left_text_alignment_ == taLeftJustify) x = 7;
    if (left_text_alignment_ == taRightJustify) x = l - width - 5;
    DrawCaption(canvas, x, y0, left_text_, color_out_text_, enabled);
  }
  if (!right_text_.empty()) {
    const int width = canvas.TextWidth(right_text_);
    const int box_end = l + button_space + BoxWidth();
    int x = box_end + (Width() - box_end - width) / 2;
    if (right_text_alignment_ == taLeftJustify) x = box_end + 7;
    if (right_text_alignment_ == taRightJustify) x = Width() - width - 6;
    DrawCaption(canvas, x, y0, right_text_, color_out_text_, enabled);
  }
}

void TNumIO2::DrawSpinButtons(Canvas& canvas) {
  const int h = Height();
  const int half = h / 2;
  const int x1 = left_space_ + BoxWidth() + but_space_;
  const int x2 = x1 + but_width_ + 1;
  const int bottom = 2 * half - 1;  // the outline's last row is bottom - 1
  canvas.pen().color = kSpinOutlineColor;
  canvas.brush() = Brush{but_color_};
  canvas.Rectangle(x1, 0, x2, bottom);
  canvas.brush().style = BrushStyle::kClear;
  Line(canvas, kSpinOutlineColor, x1, half - 1, x2, half - 1);
  if (but_3d_) {
    // Highlights along the left and top edge inside each half.
    Line(canvas, kColorWhite, x1 + 1, half - 2, x1 + 1, 1);
    canvas.LineTo(x2 - 1, 1);
    Line(canvas, kColorWhite, x1 + 1, bottom - 2, x1 + 1, half);
    canvas.LineTo(x2 - 1, half);
  }
  // Arrows of three lines, 2, 4 and 6 pixels long, the shortest at the tip.
  const int centre = x1 + but_width_ / 2;
  const int quarter = h / 4;
  const int lower = half + quarter;
  for (int i = 0; i < 3; ++i) {
    const int half_length = i + 1;
    Line(canvas, kColorBlack, centre - half_length, quarter - 1 + i, centre + half_length,
         quarter - 1 + i);
    Line(canvas, kColorBlack, centre - half_length, lower + 1 - i, centre + half_length,
         lower + 1 - i);
  }
}

void TNumIO2::DrawBox(Canvas& canvas) {
  const int h = Height();
  const int l = left_space_;
  const int right = l + BoxWidth() + 2;
  Color fill = OutOfRange() || refusing_ ? color_warn_bg_ : color_box_bg_;
  if (!Enabled()) fill = kDisabledBoxColor;
  DrawFrameStyle(canvas, frame_style_, {l, 0, right, h}, fill, frame_colors_);
  canvas.brush().style = BrushStyle::kClear;
}

int TNumIO2::TextOffset(int text_width) const {
  // A text wider than the box starts at its left edge and scrolls.
  if (TextOverflows(text_width)) return 4 - scroll_;
  switch (alignment_) {
    case taLeftJustify:
      return 4;
    case taRightJustify:
      return BoxWidth() - text_width - 2;
    case taCenter:
    default:
      return (BoxWidth() - text_width) / 2 + 2;
  }
}

void TNumIO2::DrawBoxText(Canvas& canvas, int y0, int text_width) {
  const int l = left_space_;
  Color color = OutOfRange() || refusing_ ? color_warn_text_ : color_box_text_;
  if (!Enabled()) color = kDisabledTextColor;
  canvas.font().color = color;
  const Rect clip{l + 3, 2, l + BoxWidth() - 1, Height() - 3};
  canvas.TextRect(clip, l + TextOffset(text_width), y0, text_);
}

void TNumIO2::ScrollCaretIntoView(Canvas& canvas, int text_width) {
  if (!TextOverflows(text_width)) {
    scroll_ = 0;
    return;
  }
  // The caret stands at 3 + (width before it) - scroll_ inside the box; keep that between the
  // box's left edge and its right edge, and show no empty space after the text's end.
  const int t = BoxWidth();
  const int before = canvas.TextWidth(std::string_view(text_).substr(0, std::size_t(caret_pos_)));
  scroll_ = std::clamp(scroll_, before + 6 - t, before);
  scroll_ = std::clamp(scroll_, 0, std::max(0, text_width + 6 - t));
}

int TNumIO2::CharacterX(Canvas& canvas, int index, int text_width) {
  const std::string_view before = std::string_view(text_).substr(0, std::size_t(index));
  return canvas.TextWidth(before) + left_space_ + TextOffset(text_width);
}

void TNumIO2::DrawCaretAndSelection(Canvas& canvas, int text_width) {
  const int h = Height();
  const int l = left_space_;
  const int t = BoxWidth();
  ClampCaretAndSelection();
  const bool selection_shows = HasSelection() && (Focused() || !hide_selection_);
  // A showing selection marks where typing goes; a caret at its edge would cut into the last
  // selected digit.
  if (caret_visible_ && !selection_shows) {
    // The caret stands a pixel left of where the character after it begins.
    const int o = CharacterX(canvas, caret_pos_, text_width) - l - 1;
    if (o > 0 && o < t) Line(canvas, kColorBlack, l + o, 3, l + o, h - 3);
  }
  if (selection_shows) {
    const int x1 = std::clamp(CharacterX(canvas, sel_start_, text_width), l, l + t);
    // A digit's ink may reach the end of its advance; where no character follows, the
    // highlight goes on a little, so that the last digit stands on it whole ("1.00", not a
    // "1.0C" whose last stroke runs into the white behind).
    const int end_padding = sel_end_ == static_cast<int>(text_.size()) ? kSelectionEndPadding : 0;
    const int x2 = std::clamp(CharacterX(canvas, sel_end_, text_width) + end_padding, l, l + t);
    canvas.InvertRect({x1, 3, x2, h - 3});
  }
}

}  // namespace stavik
