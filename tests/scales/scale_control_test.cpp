// The scale as a control: setter rules, the value-to-pixel mapping, where ticks, labels,
// messages and the caption land on small bitmaps, the tick record, transparency and the hooks
// another control uses to draw its axes with a scale.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "scales/scale.h"

namespace stavik {
namespace {

// Any pixel that is neither this green nor the scale's white background counts as ink.
constexpr Color kBack = 0x00C000;  // green target, so that what a scale leaves is plain to see

// A scale drawn onto a bitmap of its own size through the embedding hooks.
class ScaleTest : public testing::Test {
 protected:
  // The scale is 400 x 60 and paints through SetTargetCanvas onto a bitmap of the same size at
  // offset 0, 0. The white background and no frame make ink easy to tell apart.
  ScaleTest() : app_(BackendChoice::kHeadless), target_(400, 60) {
    scale_.SetBounds(0, 0, 400, 60);
    scale_.SetTargetCanvas(&target_.GetCanvas(), 0, 0);
    scale_.SetColorBackGnd(kColorWhite);
    scale_.SetFrameStyle(fsNone);
  }

  void Draw() {
    // Refilling with green before each paint keeps leftovers from an earlier draw from counting as
    // ink.
    target_.Fill(kBack);
    scale_.PaintNow();
  }
  Color At(int x, int y) const { return target_.PixelAt(x, y); }
  bool Ink(int x, int y) const {
    const Color c = At(x, y);
    return c != kBack && c != kColorWhite;
  }
  // First and last column in [x0, x1) with ink in rows [y0, y1); -1 when none.
  std::pair<int, int> InkColumns(int x0, int x1, int y0, int y1) const {
    // Each column stops scanning at its first inked row. Only whether a column has ink matters, so
    // first and last give the horizontal extent, for example of a label.
    int first = -1, last = -1;
    for (int x = x0; x < x1; ++x) {
      for (int y = y0; y < y1; ++y) {
        if (!Ink(x, y)) continue;
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
    return {first, last};
  }
  std::pair<int, int> InkRows(int x0, int x1, int y0, int y1) const {
    int first = -1, last = -1;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (!Ink(x, y)) continue;
        if (first < 0) first = y;
        last = y;
        break;
      }
    }
    return {first, last};
  }

  Application app_;
  Bitmap target_;
  TScale scale_;
};

// --- Setters ------------------------------------------------------------------------------------

TEST_F(ScaleTest, RangeEndsNeverMeet) {
  // Low 100 meets the default high of 100, so high moves to 101. Setting high to 100 then pushes
  // low to 101. The moved end keeps the two apart even when that reverses them.
  TScale s;
  s.SetRangeLow(100);
  EXPECT_EQ(s.RangeLow(), 100);
  EXPECT_EQ(s.RangeHigh(), 101);
  s.SetRangeHigh(100);
  EXPECT_EQ(s.RangeLow(), 101);
  EXPECT_EQ(s.RangeHigh(), 100);
  s.SetRangeLow(1e300);
  s.SetRangeHigh(1e300);
  EXPECT_NE(s.RangeLow(), s.RangeHigh()) << "where adding 1 is lost in rounding";
  s.SetRangeLow(std::numeric_limits<double>::max());
  s.SetRangeHigh(std::numeric_limits<double>::max());
  EXPECT_NE(s.RangeLow(), s.RangeHigh());
  EXPECT_TRUE(std::isfinite(s.RangeLow()));
}

TEST_F(ScaleTest, ValuesThatAreNoNumbersAreRefused) {
  TScale s;
  for (double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    // NaN and both infinities go to both setters, and the ends keep their defaults of 0 and 100.
    s.SetRangeLow(bad);
    s.SetRangeHigh(bad);
  }
  EXPECT_EQ(s.RangeLow(), 0);
  EXPECT_EQ(s.RangeHigh(), 100);
}

TEST_F(ScaleTest, IntegerSettersClamp) {
  TScale s;
  // Pairs of input and expected value: 1 and -5 rise to 2, 15 falls to 10, while 0 and 7 are kept.
  const struct { int in, min_ticks; } ticks[] = {{1, 2}, {15, 10}, {0, 0}, {-5, 2}, {7, 7}};
  for (auto c : ticks) {
    s.SetMinTicks(c.in);
    EXPECT_EQ(s.MinTicks(), c.min_ticks) << c.in;
  }
  const struct {
    int in, dec;
  } decs[] = {{-5, -3}, {20, 12}, {-1, -1}, {std::numeric_limits<int>::min(), -3}};
  for (auto c : decs) {
    s.SetDecPlaces(c.in);
    EXPECT_EQ(s.DecPlaces(), c.dec) << c.in;
  }
  s.SetMarginLeft(-3);
  EXPECT_EQ(s.MarginLeft(), 0);
  s.SetMarginTop(std::numeric_limits<int>::max());
  // A huge top margin is clamped to Control::kMaxCoordinate rather than kept.
  EXPECT_EQ(s.MarginTop(), Control::kMaxCoordinate);
  s.SetScaleType(sctYL);
  EXPECT_EQ(s.ScaleValueToPixel(50), 200) << "no room: every value maps to the middle";
}

TEST_F(ScaleTest, LogarithmicNeedsPositiveEndsAndNoDates) {
  TScale s;
  s.SetLogarithmic(true);
  // With the default RangeLow of 0 the flag is refused. Once date-time labels are chosen it cannot
  // be turned back on, and time labels set DecPlaces to 4.
  EXPECT_FALSE(s.Logarithmic()) << "RangeLow 0";
  s.SetRangeLow(1);
  s.SetRangeHigh(1000);
  s.SetLogarithmic(true);
  EXPECT_TRUE(s.Logarithmic());
  s.SetLabelType(ftDateTime);
  EXPECT_FALSE(s.Logarithmic());
  s.SetLogarithmic(true);
  EXPECT_FALSE(s.Logarithmic());
  s.SetLabelType(ftTime);
  EXPECT_EQ(s.DecPlaces(), 4);
}

TEST_F(ScaleTest, ColorSchemeSetsFrameColours) {
  TScale s;
  // The default frame colours are fixed gray and white; csSystem swaps in the system button
  // colours.
  EXPECT_EQ(s.FrameColorSet().shadow, 0x808080u);
  EXPECT_EQ(s.FrameColorSet().light, 0xFFFFFFu);
  s.SetColorScheme(csSystem);
  EXPECT_EQ(s.FrameColorSet().shadow, kColorBtnShadow);
  EXPECT_EQ(s.FrameColorSet().light, kColorBtnHighlight);
}

// --- Mapping ------------------------------------------------------------------------------------

TEST_F(ScaleTest, MapsValuesToPixels) {
  // 400 wide with margins 20: k = 359 / 100.
  EXPECT_EQ(scale_.ScaleValueToPixel(0), 20);
  // Worked: k = 3.59, so 20 maps to 20 + 71.8, which rounds to 92, and 100 maps to 20 + 359 = 379.
  // Huge values saturate at plus or minus the int maximum.
  EXPECT_EQ(scale_.ScaleValueToPixel(20), 92);
  EXPECT_EQ(scale_.ScaleValueToPixel(100), 379);
  EXPECT_EQ(scale_.ScaleValueToPixel(1e300), 2147483647);
  EXPECT_EQ(scale_.ScaleValueToPixel(-1e300), -2147483647);
  // Worked: k = 0.19, so 100 lands at the top margin, 20, and 0 lands at 20 + 19 = 39.
  scale_.SetScaleType(sctYL);  // 60 high, margins 20: 19 pixels, high end at the top
  EXPECT_EQ(scale_.ScaleValueToPixel(100), 20);
  EXPECT_EQ(scale_.ScaleValueToPixel(0), 39);
  scale_.SetScaleType(sctXB);
  scale_.SetRangeLow(1);
  scale_.SetRangeHigh(1000);
  scale_.SetLogarithmic(true);
  // log10(10) / log10(1000) = 1/3, and 359 / 3 = 119.67, which rounds to 120.
  EXPECT_EQ(scale_.ScaleValueToPixel(10), 20 + 120);  // a third of 359, rounded
  EXPECT_EQ(scale_.ScaleValueToPixel(0), 0) << "values at or below 1e-100 go to an end";
}

// --- Drawing ------------------------------------------------------------------------------------

TEST_F(ScaleTest, HorizontalTicksAndLabels) {
  std::vector<std::pair<double, int>> drawn;
  scale_.OnScaleTickDrawn = [&](Persistent*, Canvas*&, TScaleType, double v, int x, int) {
    drawn.push_back({v, x});
  };
  Draw();
  // The base line is height minus bottom margin minus 1, so 60 - 20 - 1 = 39.
  const int base = 60 - 20 - 1;
  // Main ticks: 7 pixels up from the base line; short ticks 4.
  for (int x : {20, 92, 164, 235, 307, 379}) {
    EXPECT_TRUE(Ink(x, base - 6)) << x;
    EXPECT_FALSE(Ink(x, base - 7)) << x;
  }
  // 5 x 3.59 = 17.95, which rounds to 18, plus the margin of 20 gives 38.
  const int short_x = scale_.ScaleValueToPixel(5);  // 38
  EXPECT_TRUE(Ink(short_x, base - 3));
  EXPECT_FALSE(Ink(short_x, base - 4));
  // The base line and the frame-less white background.
  EXPECT_TRUE(Ink(200, base));
  EXPECT_EQ(At(200, base + 2), kColorWhite);
  // Labels stand above the ticks, centred on them.
  const auto [first, last] = InkColumns(150, 180, 0, base - 8);
  EXPECT_NEAR((first + last) / 2.0, 164, 2) << "label 40";
  // Short ticks first (under the main marks), then the main ticks: 21 + 6 notifications.
  ASSERT_EQ(drawn.size(), 27u);
  EXPECT_EQ(drawn[1], (std::pair<double, int>{5, 38}));
  EXPECT_EQ(drawn.back(), (std::pair<double, int>{100, 379}));
  EXPECT_EQ(scale_.NumTicks(), 21) << "horizontal scales record the short ticks";
  // TickValue counts from 1: index 2 holds 5, while index 0 and any index past the end give 0.
  EXPECT_EQ(scale_.TickValue(2), 5);
  EXPECT_EQ(scale_.TickValue(0), 0);
  EXPECT_EQ(scale_.TickValue(scale_.NumTicks() + 1), 0);
}

TEST_F(ScaleTest, LabelsStayInsideTheControl) {
  scale_.SetMarginLeft(0);
  scale_.SetMarginRight(0);
  // With no margins the 0 and 100 ticks sit on the control's edges, so wide labels would stick
  // out. These checks require the labels to be pushed in to 2 to 5 pixels from each edge.
  scale_.SetDecPlaces(3);  // wide labels: "0.000" .. "100.000"
  Draw();
  const int base = 60 - 20 - 1;
  const auto left = InkColumns(0, 40, 0, base - 8);
  EXPECT_GE(left.first, 2);
  EXPECT_LE(left.first, 3);
  const auto right = InkColumns(340, 400, 0, base - 8);
  EXPECT_LE(right.second, 400 - 2);
  EXPECT_GE(right.second, 400 - 5);
}

TEST_F(ScaleTest, TopScaleDrawsDownward) {
  scale_.SetScaleType(sctXT);
  Draw();
  // A top scale's base line is the top margin, 20. Its ticks run downward from row 20 to 26, and
  // labels come below them.
  const int base = 20;
  EXPECT_TRUE(Ink(92, base + 6));
  EXPECT_FALSE(Ink(92, base + 7));
  const auto rows = InkRows(80, 105, base + 7, 60);
  EXPECT_GE(rows.first, base + 7) << "labels below the ticks";
  EXPECT_FALSE(InkRows(80, 105, 0, base).first >= 0) << "nothing above the line";
}

TEST_F(ScaleTest, VerticalLabelsKeepEightPixelsFromTheLine) {
  Bitmap tall(120, 200);
  scale_.SetBounds(0, 0, 120, 200);
  scale_.SetTargetCanvas(&tall.GetCanvas(), 0, 0);
  scale_.SetScaleType(sctYR);
  tall.Fill(kBack);
  scale_.PaintNow();
  // Here base is 120 - 20 - 1 = 99. The tick covers base - 5 through base, and label ink must end
  // 8 to 10 pixels left of the line.
  const int base = 120 - 20 - 1;
  const int y = scale_.ScaleValueToPixel(40);
  EXPECT_NE(tall.PixelAt(base - 5, y), kBack) << "main tick 6 pixels";
  EXPECT_EQ(tall.PixelAt(base - 6, y), kColorWhite);
  int rightmost = -1;
  for (int x = 0; x < base - 6; ++x) {
    for (int dy = -4; dy <= 4; ++dy) {
      const Color c = tall.PixelAt(x, y + dy);
      if (c != kColorWhite && c != kBack) rightmost = x;
    }
  }
  EXPECT_LE(rightmost, base - 9);
  EXPECT_GE(rightmost, base - 11);
  // 21 short ticks plus 6 main ticks are recorded, which is 27.
  EXPECT_EQ(scale_.NumTicks(), 21 + 6) << "vertical scales record main ticks again";

  scale_.SetScaleType(sctYL);
  tall.Fill(kBack);
  scale_.PaintNow();
  const int left_base = 20;
  int leftmost = -1;
  // The scan runs from the right edge down toward the line, so the last hit is the ink nearest to
  // the line.
  for (int x = 119; x > left_base + 6; --x) {
    for (int dy = -4; dy <= 4; ++dy) {
      const Color c = tall.PixelAt(x, y + dy);
      if (c != kColorWhite && c != kBack) leftmost = x;
    }
  }
  EXPECT_GE(leftmost, left_base + 8);
  EXPECT_LE(leftmost, left_base + 10);
}

TEST_F(ScaleTest, RecordStopsAt250WhileAllTicksAreDrawn) {
  scale_.SetMinTicks(0);
  // 0 to 300 in unit steps gives 301 positions. The record keeps only 250 of them, and entry 250
  // holds 249 because the first entry holds 0. The handler still counts 602 notifications, two per
  // position.
  scale_.SetRangeHigh(300);  // unit steps, one short tick per step
  int drawn_short = 0;
  scale_.OnScaleTickDrawn = [&](Persistent*, Canvas*&, TScaleType, double, int, int) {
    ++drawn_short;
  };
  Draw();
  EXPECT_EQ(scale_.NumTicks(), 250);
  EXPECT_EQ(scale_.TickValue(250), 249);
  EXPECT_EQ(drawn_short, 301 + 301);
}

TEST_F(ScaleTest, DateLinesStandBeyondTheTimeLabels) {
  scale_.SetBounds(0, 0, 400, 80);
  scale_.SetMarginBottom(40);
  Bitmap target(400, 80);
  scale_.SetTargetCanvas(&target.GetCanvas(), 0, 0);
  scale_.SetLabelType(ftDateTime);
  scale_.SetRangeLow(45292.75);  // 18:00 on 1 January 2024 .. 12:00 the next day
  scale_.SetRangeHigh(45293.5);
  scale_.SetShortTicks(false);
  target.Fill(kBack);
  scale_.PaintNow();
  const int base = 80 - 40 - 1;
  // The midnight tick carries a date line beyond its time label, so its ink starts about one text
  // height above that of the six o'clock tick.
  const int midnight = scale_.ScaleValueToPixel(45293);
  const int six = scale_.ScaleValueToPixel(45293.25);
  // Finds the first row above the tick area with ink within 3 columns of x, or -1 if there is
  // none.
  auto ink_rows = [&](int x) {
    int first = -1;
    for (int y = 0; y < base - 7; ++y) {
      for (int dx = -3; dx <= 3; ++dx) {
        const Color c = target.PixelAt(x + dx, y);
        if (c != kColorWhite && c != kBack && first < 0) first = y;
      }
    }
    return first;
  };
  const int label_top = ink_rows(six);      // "06:00" only
  const int date_top = ink_rows(midnight);  // "00:00" under "02-Jan-2024"
  ASSERT_GE(label_top, 0);
  ASSERT_GE(date_top, 0);
  const int text_height = target.GetCanvas().TextHeight("0");
  EXPECT_NEAR(label_top - date_top, text_height, 2) << "one text line higher";
}

TEST_F(ScaleTest, TickHandlerMayRedirectTheRestOfThePass) {
  Bitmap other(400, 60);
  other.Fill(kBack);
  int calls = 0;
  scale_.SetTransparent(true);
  // The handler gets the canvas by reference. Replacing it on the first call sends every later
  // tick of this pass to other, while the first tick stays on the target.
  scale_.OnScaleTickDrawn = [&](Persistent*, Canvas*& canvas, TScaleType, double, int, int) {
    if (++calls == 1) canvas = &other.GetCanvas();
  };
  Draw();
  EXPECT_NE(other.PixelAt(38, 60 - 21 - 1), kBack) << "the second tick went to the new canvas";
  EXPECT_FALSE(Ink(38, 60 - 21 - 1));
  EXPECT_TRUE(Ink(20, 60 - 21 - 1)) << "the first tick stayed";
}

TEST_F(ScaleTest, DateTimeMessagesStandBelowTheMiddle) {
  scale_.SetLabelType(ftDateTime);
  // This range is far too narrow for ticks. No tick is recorded, and a message is centred below
  // the axis near column 200.
  scale_.SetRangeLow(10.5);
  scale_.SetRangeHigh(10.50001);
  Draw();
  const int base = 60 - 20 - 1;
  const auto [first, last] = InkColumns(0, 400, base + 7, 60);
  ASSERT_GE(first, 0);
  EXPECT_NEAR((first + last) / 2.0, 200, 3);
  EXPECT_EQ(scale_.NumTicks(), 0);
}

TEST_F(ScaleTest, CaptionAtItsAnchor) {
  scale_.SetCaption("Hz");
  // The anchor is the bottom right of the axis, whose right end is column 379. Left-justified text
  // starts at about 381; right-justified text ends at or before column 380.
  scale_.SetCaptionAnchor(uaSclBotRgt);
  scale_.SetCaptionAlignment(taLeftJustify);
  scale_.SetCaptionPosX(0);
  scale_.SetCaptionPosY(2);
  Draw();
  const int base = 60 - 20 - 1;
  const auto [first, last] = InkColumns(381, 400, base + 2, 60);
  EXPECT_GE(first, 380);
  EXPECT_LE(first, 382);
  scale_.SetCaptionAlignment(taRightJustify);
  Draw();
  EXPECT_LE(InkColumns(300, 400, base + 2, 60).second, 380);
}

TEST_F(ScaleTest, TransparentScaleDrawsOnlyTheAxis) {
  scale_.SetTransparent(true);
  scale_.SetFrameStyle(fsLowered);
  Canvas* rendered = nullptr;
  // A transparent scale paints straight onto the target, so the hook receives the target's own
  // canvas. Neither frame nor background is drawn; only the tick at row 33 shows.
  scale_.OnAfterScaleRendered = [&](Persistent*, Canvas& c) { rendered = &c; };
  Draw();
  EXPECT_EQ(rendered, &target_.GetCanvas());
  EXPECT_EQ(At(0, 0), kBack) << "no frame";
  EXPECT_EQ(At(200, 50), kBack) << "no background";
  EXPECT_TRUE(Ink(92, 60 - 21 - 6));
}

TEST_F(ScaleTest, OpaqueScaleDrawsBackgroundAndFrame) {
  scale_.SetFrameStyle(fsLowered);
  Canvas* rendered = nullptr;
  scale_.OnAfterScaleRendered = [&](Persistent*, Canvas& c) { rendered = &c; };
  Draw();
  // An opaque scale renders through an off-screen bitmap, so the hook sees that bitmap's canvas.
  // The lowered frame's outer corner is gray.
  EXPECT_NE(rendered, &target_.GetCanvas()) << "the off-screen bitmap's canvas";
  EXPECT_EQ(At(0, 0), kColorGray) << "outer bevel, shadow colour";
  EXPECT_EQ(At(200, 50), kColorWhite);
}

TEST_F(ScaleTest, ExtremeSettingsDrawWithoutFault) {
  const struct {
    double low, high;
    bool log;
    TFigType type;
  } ranges[] = {{-1e308, 1e308, false, ftNum},         {1e-300, 1e300, true, ftNum},
                {-1e308, -1e307, false, ftTime},       {1e15, 1e15 + 100, false, ftTime},
                {-693593, 3000000, false, ftDateTime}, {0, 1e-310, false, ftNum}};
  // Four orientations are crossed with six extreme ranges and extreme caption positions, each also
  // drawn at zero size. Only the tick record's cap is checked, so the case passes if drawing
  // finishes.
  for (TScaleType type : {sctXB, sctXT, sctYL, sctYR}) {
    for (auto r : ranges) {
      SCOPED_TRACE(testing::Message() << int(type) << " " << r.low << ".." << r.high);
      scale_.SetScaleType(type);
      scale_.SetLabelType(r.type);
      scale_.SetRangeLow(r.low);
      scale_.SetRangeHigh(r.high);
      scale_.SetLogarithmic(r.log);
      scale_.SetCaption("caption");
      scale_.SetCaptionPosX(std::numeric_limits<int>::max());
      scale_.SetCaptionPosY(std::numeric_limits<int>::min());
      Draw();
      EXPECT_LE(scale_.NumTicks(), TScale::kMaxRecordedTicks);
      scale_.SetBounds(0, 0, 0, 0);
      Draw();
      scale_.SetBounds(0, 0, 400, 60);
    }
  }
}

// --- Embedding hooks ------------------------------------------------------------------------

TEST_F(ScaleTest, SuspendedScaleDrawsOnlyThroughPaintNow) {
  // While the scale is embedded and suspended, a setter's refresh draws nothing. PaintNow draws
  // once and then leaves the suspension as it was.
  EXPECT_TRUE(scale_.SuspendPaint()) << "set by the constructor";
  scale_.SetEmbedded(true);
  target_.Fill(kBack);
  scale_.SetRangeHigh(50);  // refreshes at once, but painting is suspended
  EXPECT_EQ(At(200, 50), kBack);
  scale_.PaintNow();
  EXPECT_EQ(At(200, 50), kColorWhite);
  EXPECT_TRUE(scale_.SuspendPaint()) << "restored";

  scale_.SetSuspendPaint(false);
  target_.Fill(kBack);
  // When not suspended, the setter repaints at once.
  scale_.SetRangeHigh(60);  // embedded and not suspended: paints at once
  EXPECT_EQ(At(200, 50), kColorWhite);

  // An invisible scale stays undrawn even through PaintNow.
  scale_.SetVisible(false);
  target_.Fill(kBack);
  scale_.PaintNow();
  EXPECT_EQ(At(200, 50), kBack) << "an invisible embedded scale is never drawn";
}

TEST_F(ScaleTest, TargetOffsetMovesTheWholeScale) {
  Bitmap big(420, 80);
  scale_.SetTransparent(true);
  // The offset 10, 15 shifts every pixel: the main tick top at column 92, row 33 moves to 102, 48,
  // and column 92 there stays green.
  scale_.SetTargetCanvas(&big.GetCanvas(), 10, 15);
  big.Fill(kBack);
  scale_.PaintNow();
  EXPECT_NE(big.PixelAt(92 + 10, 15 + 39 - 6), kBack);
  EXPECT_EQ(big.PixelAt(92, 15 + 39 - 6), kBack);
}

TEST_F(ScaleTest, AssignCopiesTheSettings) {
  TScale other;
  other.SetRangeLow(-5);
  other.SetRangeHigh(5);
  other.SetMinTicks(7);
  other.SetScaleType(sctYL);
  other.SetCaption("x");
  other.DateFormat().SetMonthName(false);
  // Assign copies range, tick count, orientation, caption and date format, but rejects a Form with
  // ComponentError.
  scale_.Assign(other);
  EXPECT_EQ(scale_.RangeLow(), -5);
  EXPECT_EQ(scale_.MinTicks(), 7);
  EXPECT_EQ(scale_.ScaleType(), sctYL);
  EXPECT_EQ(scale_.Caption(), "x");
  EXPECT_FALSE(scale_.DateFormat().GetMonthName());
  Form form;
  EXPECT_THROW(scale_.Assign(form), ComponentError);
}

}  // namespace
}  // namespace stavik
