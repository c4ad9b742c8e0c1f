// Text labels and cross hairs.

#include <cmath>
#include <string>
#include <utility>

#include "chart/chart_error.h"
#include "chart_fixture.h"

namespace stavik {
namespace {

class LabelsTest : public ChartTest {
 protected:
  LabelsTest() { chart_->SetRange(1, 0, 0, 1, 1); }

  // First and last column of the plot holding `color` in the rows.
  std::pair<int, int> InkColumns(Color color, int top, int bottom) {
    const Bitmap& b = chart_->FrameBitmap();
    int first = -1, last = -1;
    for (int x = 51; x < 260; ++x) {
      for (int y = top; y < bottom; ++y) {
        if (b.PixelAt(x, y) != color) continue;
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
    return {first, last};
  }
};

TEST_F(LabelsTest, InvalidIndexRaisesTheChartError) {
  for (int bad : {0, 31, -1}) {
    try {
      chart_->TextLabels(bad);
      ADD_FAILURE() << bad;
    } catch (const EQSKRChartError& e) {
      EXPECT_STREQ(e.what(), "Component \"rcTest\": invalid index into TextLabel array");
    }
  }
  EXPECT_NO_THROW(chart_->TextLabels(30));
}

TEST_F(LabelsTest, BoxedLabelAtAPixelAnchor) {
  TTextLabel& label = chart_->TextLabels(1);
  label.SetAttachToData(tlamNone);
  label.SetPosX(100);
  label.SetPosY(100);
  label.SetAlignment(taLeftJustify);
  label.SetCaption("Ab");
  label.SetColorBkg(kColorYellow);
  label.SetColorBorder(kColorRed);
  label.SetMode(tlBox);
  label.SetVisible(true);
  chart_->PaintFull();
  const Bitmap& b = chart_->FrameBitmap();
  // The box runs from x - 4 to x + w + 4 and ends 2 pixels below the anchor.
  EXPECT_EQ(b.PixelAt(96, 95), kColorRed);
  EXPECT_EQ(b.PixelAt(97, 95), kColorYellow);
  EXPECT_EQ(b.PixelAt(98, 101), kColorRed);
  EXPECT_EQ(b.PixelAt(98, 102), kColorWhite);
  EXPECT_GT(CountColor(b, kColorBlack, {100, 85, 120, 100}), 5);  // the text
  label.SetVisible(false);
  chart_->PaintFull();
  EXPECT_EQ(CountColor(chart_->FrameBitmap(), kColorRed, chart_->FrameBitmap().Bounds()), 0);
}

TEST_F(LabelsTest, WorldAnchorAndCentredLines) {
  TTextLabel& label = chart_->TextLabels(2);
  label.SetPosX(0.5);
  label.SetPosY(0.5);  // pixel (155, 90)
  label.SetCaption("i\nWWWWWW");
  label.SetMode(tlsimple);
  label.SetTransparent(true);
  label.SetVisible(true);
  chart_->PaintFull();
  // Two lines above the anchor: the short one on top, both centred on x = 155.
  const auto wide = InkColumns(kColorBlack, 75, 90);
  const auto narrow = InkColumns(kColorBlack, 50, 74);
  ASSERT_GE(wide.first, 0);
  ASSERT_GE(narrow.first, 0);
  EXPECT_NEAR((wide.first + wide.second) / 2.0, 155, 3);
  EXPECT_NEAR((narrow.first + narrow.second) / 2.0, 155, 3);
}

TEST_F(LabelsTest, NonFiniteAnchorsDrawNothing) {
  TTextLabel& label = chart_->TextLabels(1);
  label.SetCaption("X");
  label.SetMode(tlBox);
  label.SetVisible(true);
  label.SetColorBorder(kColorRed);
  for (TTxtLblAttachMode attach : {tlamNone, tlamBoth}) {
    label.SetAttachToData(attach);
    label.SetPosX(NAN);
    chart_->PaintFull();
    EXPECT_EQ(CountColor(chart_->FrameBitmap(), kColorRed, chart_->FrameBitmap().Bounds()), 0);
    label.SetPosX(1e308);  // far outside: clamped, drawn off the plot
    chart_->PaintFull();
  }
}

TEST_F(LabelsTest, LayerRules) {
  TTextLabel& label = chart_->TextLabels(1);
  label.SetLayer(5);
  label.SetLayer(0);
  label.SetLayer(17);
  EXPECT_EQ(label.Layer(), 5);
  TCrossHair& hair = chart_->CrossHair(3);
  EXPECT_EQ(hair.Layer(), 3);
  hair.SetLayer(0);
  EXPECT_EQ(hair.Layer(), 1);
  hair.SetLayer(17);
  EXPECT_EQ(hair.Layer(), 16);
}

TEST_F(LabelsTest, CrossHairsInsideThePlotOnly) {
  TCrossHair& hair = chart_->CrossHair(1);
  hair.SetColor(kColorRed);
  hair.SetPosX(0.5);
  hair.SetPosY(0.5);
  hair.SetMode(chBoth);
  chart_->PaintFull();
  const Bitmap& b = chart_->FrameBitmap();
  EXPECT_EQ(b.PixelAt(100, 90), kColorRed);
  EXPECT_EQ(b.PixelAt(155, 40), kColorRed);
  EXPECT_EQ(b.PixelAt(50, 90), kColorBlack);  // the plot frame stays; the line starts after it
  // Outside the plot, or within half a pen width of its edge: no line in that direction.
  hair.SetLineWid(5);
  hair.SetPosY(1.0);
  hair.SetPosX(-3);
  chart_->PaintFull();
  EXPECT_EQ(CountColor(chart_->FrameBitmap(), kColorRed, chart_->FrameBitmap().Bounds()), 0);
  hair.SetPosX(NAN);
  chart_->PaintFull();
  EXPECT_EQ(CountColor(chart_->FrameBitmap(), kColorRed, chart_->FrameBitmap().Bounds()), 0);
}

}  // namespace
}  // namespace stavik
