// Rendering: clamping, single pixels, batching, an empty plot, the background image, grid,
// areas, shadow, caption, render events, and the quick redraw that leaves the axes alone.

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "chart_fixture.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/image_file.h"

namespace stavik {
namespace {

// 280 x 200 with margins 50/20/20/40: plot x 50 .. 260, y 20 .. 160; range 0..1 both ways,
// so world 0.5 is pixel (155, 90).
class PaintTest : public ChartTest {
 protected:
  PaintTest() { chart_->SetRange(1, 0, 0, 1, 1); }
};

// Each far end is pulled in along its own direction. The upward line marks (155, 30) but not (155,
// 130) below its start, and the down-right line leaves (250, 80) above it white.
TEST_F(PaintTest, FarPointsAreClampedAndKeepTheirDirection) {
  chart_->Line(0.5, 0.5, 0.5, 1e12);    // straight up
  chart_->Line(0.5, 0.5, -1e300, 0.5);  // straight left
  chart_->Line(0.5, 0.5, HUGE_VAL, -HUGE_VAL);
  EXPECT_EQ(FramePixel(155, 30), kColorBlack);
  EXPECT_EQ(FramePixel(155, 130), kColorWhite);
  EXPECT_EQ(FramePixel(60, 90), kColorBlack);
  EXPECT_EQ(FramePixel(250, 80), kColorWhite);
}

// Items with a NaN coordinate are dropped. The last DrawTo still draws the row-90 line, and (100,
// 125) lies near the diagonal the two skipped Line items would have drawn.
TEST_F(PaintTest, ItemsWithNaNAreSkipped) {
  chart_->MoveTo(0, 0.5);
  chart_->DrawTo(NAN, 0.5);
  chart_->DrawTo(1, 0.5);
  chart_->Line(NAN, 0, 1, 1);
  chart_->Line(0, 0, 1, NAN);
  EXPECT_EQ(FramePixel(100, 90), kColorBlack);
  EXPECT_EQ(FramePixel(100, 125), kColorWhite);
}

TEST_F(PaintTest, ALineOfOnePixelSetsThatPixel) {
  chart_->SetDataColor(kColorRed);
  chart_->Line(0.5, 0.5, 0.5, 0.5);
  EXPECT_EQ(FramePixel(155, 90), kColorRed);
  EXPECT_EQ(CountColor(chart_->FrameBitmap(), kColorRed, chart_->FrameBitmap().Bounds()), 1);
}

// The vertical lines set 35 pixels each, rows 90 .. 124 and 125 down to 91. The horizontal line
// sets columns 155 down to 103, 53 pixels, giving 123 in all.
TEST_F(PaintTest, StraightLinesSetTheStartAndNotTheEndPixel) {
  chart_->SetDataColor(kColorRed);
  chart_->Line(0.5, 0.5, 0.5, 0.25);    // (155, 90) down to (155, 125)
  chart_->Line(0.25, 0.25, 0.25, 0.5);  // (102, 125) up to (102, 90)
  chart_->Line(0.5, 0.75, 0.25, 0.75);  // (155, 55) left to (102, 55)
  chart_->PaintFull();
  const Bitmap& b = chart_->FrameBitmap();
  EXPECT_EQ(b.PixelAt(155, 90), kColorRed);
  EXPECT_EQ(b.PixelAt(155, 124), kColorRed);
  EXPECT_EQ(b.PixelAt(155, 125), kColorWhite);
  EXPECT_EQ(b.PixelAt(102, 125), kColorRed);
  EXPECT_EQ(b.PixelAt(102, 91), kColorRed);
  EXPECT_EQ(b.PixelAt(102, 90), kColorWhite);
  EXPECT_EQ(b.PixelAt(155, 55), kColorRed);
  EXPECT_EQ(b.PixelAt(103, 55), kColorRed);
  EXPECT_EQ(b.PixelAt(102, 55), kColorWhite);
  EXPECT_EQ(CountColor(b, kColorRed, b.Bounds()), 35 + 35 + 53);
}

TEST_F(PaintTest, LongCurvesStayConnectedAcrossPolylineBatches) {
  chart_->MoveTo(0, 0.5);
  for (int i = 1; i <= 1000; ++i) chart_->DrawTo(i / 1000.0, 0.5);
  chart_->PaintFull();
  // A gap at any column between 51 and 259 would show where one polyline batch ended and the next
  // began unjoined.
  for (int x = 51; x < 260; ++x) EXPECT_EQ(chart_->FrameBitmap().PixelAt(x, 90), kColorBlack) << x;
}

TEST_F(PaintTest, DrawToAfterClearStartsAtThePlotCorner) {
  chart_->ClearGraph();
  chart_->DrawTo(0.5, 0.5);
  chart_->PaintFull();
  // The segment runs from (50, 20) towards (155, 90), through (102, 54.7).
  EXPECT_GT(CountColor(chart_->FrameBitmap(), kColorBlack, {101, 53, 104, 57}), 0);
}

// A left margin of 400 on a 280-pixel chart leaves a plot of width 0. Painting items, a boxed
// label and a grid must then do nothing and raise nothing.
TEST_F(PaintTest, APlotWithoutRoomDrawsNothingAndFailsNothing) {
  chart_->SetMarginLeft(400);
  chart_->Line(0, 0, 1, 1);
  chart_->TextLabels(1).SetMode(tlBox);
  chart_->TextLabels(1).SetVisible(true);
  chart_->SetGridStyle(gsLines);
  chart_->PaintFull();
  chart_->ShowGraph();
  EXPECT_EQ(chart_->PlotBitmap().Width(), 0);
  EXPECT_EQ(chart_->PlotSize().width, 0);
}

// When the file cannot be loaded, the plot falls back to the chart color and the stored name is
// emptied.
TEST_F(PaintTest, UnloadableImageLeavesAPlainPlotAndClearsTheName) {
  chart_->BackGroundImg().SetIncludePath(true);
  chart_->BackGroundImg().SetName("/nonexistent/folder/picture.png");
  chart_->SetChartColor(kColorYellow);
  EXPECT_EQ(FramePixel(155, 90), kColorYellow);
  EXPECT_EQ(chart_->BackGroundImg().Name(), "");
}

TEST_F(PaintTest, ImageIsStretchedOverThePlot) {
  char folder_template[] = "/tmp/stavik-chart-XXXXXX";
  ASSERT_NE(mkdtemp(folder_template), nullptr);
  const std::string path = std::string(folder_template) + "/blue.png";
  Bitmap image(4, 4);
  image.Fill(kColorBlue);
  ASSERT_TRUE(SaveBitmapPng(path, image));
  chart_->BackGroundImg().SetIncludePath(true);
  chart_->BackGroundImg().SetName(path);
  EXPECT_EQ(FramePixel(155, 90), kColorBlue);
  // Pixel (255, 155) near the lower-right plot corner is blue too, so the 4 by 4 image covers the
  // whole plot.
  EXPECT_EQ(FramePixel(255, 155), kColorBlue);
  EXPECT_EQ(chart_->BackGroundImg().Name(), path);
  std::filesystem::remove_all(folder_template);
}

// Without IncludePath only the file name is kept, and clearing IncludePath afterwards strips a
// path already stored.
TEST_F(PaintTest, NameWithoutIncludePathKeepsTheFileName) {
  chart_->BackGroundImg().SetName("/some/where/pic.bmp");
  EXPECT_EQ(chart_->BackGroundImg().Name(), "pic.bmp");
  chart_->BackGroundImg().SetIncludePath(true);
  chart_->BackGroundImg().SetName("/a/b.bmp");
  chart_->BackGroundImg().SetIncludePath(false);
  EXPECT_EQ(chart_->BackGroundImg().Name(), "b.bmp");
}

TEST_F(PaintTest, AreaStripeIsFilledBetweenItsBounds) {
  TBakGndImg& bg = chart_->BackGroundImg();
  bg.SetAreaMode(bamVStripe);
  bg.SetAreaLeft(0.25);
  bg.SetAreaRight(0.5);
  bg.SetAreaColor(kColorRed);
  // Column 120 is world (120 - 50) / 210 = 0.33, inside the stripe. Column 170 is 0.57, outside
  // it.
  EXPECT_EQ(FramePixel(120, 100), kColorRed);
  EXPECT_EQ(FramePixel(170, 100), kColorWhite);
  bg.SetAreaLeft(NAN);  // no area at all
  EXPECT_EQ(FramePixel(120, 100), kColorWhite);
}

TEST_F(PaintTest, GridLinesAtAFixedSpacing) {
  chart_->SetGridStyle(gsVertLines);
  chart_->SetGridColor(kColorRed);
  chart_->SetGridDx(0.1);
  chart_->PaintFull();
  const Bitmap& b = chart_->FrameBitmap();
  int columns = 0;
  for (int x = 51; x < 260; ++x) columns += b.PixelAt(x, 100) == kColorRed;
  // Each 0.1 step is 21 pixels, so the first line is at column 50 + 21 = 71.
  EXPECT_EQ(columns, 9);  // 0.1 .. 0.9; 0 lies under the frame
  EXPECT_EQ(b.PixelAt(71, 100), kColorRed);
}

// Spacings this fine, or this many lines over a 1e300 range, would never finish, so painting must
// still return.
TEST_F(PaintTest, GridSpacingsThatWouldNeverEndAreCapped) {
  chart_->SetGridStyle(gsPoints);
  chart_->SetGridDx(1e-300);
  chart_->SetGridDy(1e-300);
  chart_->PaintFull();
  chart_->SetGridStyle(gsLines);
  chart_->SetRange(1, 0, 0, 1e300, 1e300);
  chart_->PaintFull();
  chart_->SetGridDx(NAN);  // refused
  chart_->SetGridDx(-4);   // refused
  EXPECT_EQ(chart_->GridDx(), 1e-300);
}

TEST_F(PaintTest, LogarithmicGridPerDecade) {
  chart_->SetRange(1, 1, 1, 1000, 1000);
  chart_->ScaleX(1).SetLogarithmic(true);
  chart_->SetGridStyle(gsVertLines);
  chart_->SetGridColor(kColorRed);
  struct Case {
    double step;
    int lines;
  } cases[] = {{-1, 2}, {-2, 8}, {-3, 26}};  // 10, 100 / 2, 5, 10, ..., 500 / 2, 3, ..., 900
  for (const Case& c : cases) {
    chart_->SetGridDx(c.step);
    chart_->PaintFull();
    int columns = 0;
    for (int x = 51; x < 260; ++x) columns += chart_->FrameBitmap().PixelAt(x, 100) == kColorRed;
    EXPECT_EQ(columns, c.lines) << c.step;
  }
}

TEST_F(PaintTest, ShadowOnlyWithAWidth) {
  chart_->SetWindColor(kColorSilver);
  EXPECT_EQ(FramePixel(0, 0), kColorSilver);
  chart_->SetShadowWidth(5);
  chart_->SetShadowColor(kColorRed);
  chart_->SetShadowBakColor(kColorYellow);
  EXPECT_EQ(FramePixel(0, 0), kColorBlack);     // outline
  EXPECT_EQ(FramePixel(277, 1), kColorYellow);  // corner beside the shadow
  EXPECT_EQ(FramePixel(277, 100), kColorRed);   // right shadow
  // The shadow width is capped at 32.
  chart_->SetShadowWidth(100);
  EXPECT_EQ(chart_->ShadowWidth(), 32);
}

TEST_F(PaintTest, CaptionAtItsAnchor) {
  chart_->SetCaptionAnchorHoriz(cahChartLeft);
  chart_->SetCaptionAlignment(taLeftJustify);
  chart_->PaintFull();
  const Bitmap without = chart_->FrameBitmap();
  chart_->SetCaption("Title");
  chart_->PaintFull();
  // The caption lies in the 16 rows above the plot, starting at its left edge.
  const Rect left_of_plot{0, 0, 49, 20};
  EXPECT_GT(CountColor(chart_->FrameBitmap(), kColorBlack, {50, 4, 90, 20}), 10);
  // Comparing against the paint without a caption shows that the caption adds no ink left of the
  // plot.
  EXPECT_EQ(CountColor(chart_->FrameBitmap(), kColorBlack, left_of_plot),
            CountColor(without, kColorBlack, left_of_plot));
}

TEST_F(PaintTest, RenderEventsGetThePlotPosition) {
  int top = -1, left = -1, scales = 0;
  chart_->OnBeforeRenderData = [&](Persistent*, Canvas*&, int t, int l) {
    top = t;
    left = l;
  };
  chart_->OnScalesRendered = [&](Persistent*, Canvas*&, int, int) { ++scales; };
  chart_->PaintFull();
  // The render event gets the top and left margins, 20 and 50, and the scales event fires once per
  // full paint.
  EXPECT_EQ(top, 20);
  EXPECT_EQ(left, 50);
  EXPECT_EQ(scales, 1);
}

TEST_F(PaintTest, QuickRedrawLeavesTheAxesOnTheScreen) {
  form_->PaintAll();
  const Bitmap before = form_->BackBuffer();
  const Rect below_plot{0, 162, 280, 200};
  chart_->SetAutoRedraw(false);  // so the range change alone repaints nothing
  // The range 0 .. 7000 changes the tick labels, but ShowGraph redraws only the plot, so rows 162
  // .. 199 of the back buffer must stay unchanged.
  chart_->SetRange(1, 0, 0, 7000, 1);
  chart_->SetAutoRedraw(true);
  chart_->Line(0, 0.5, 7000, 0.5);
  chart_->ShowGraph();
  const Bitmap& after = form_->BackBuffer();
  int changed = 0;
  for (int y = below_plot.top; y < below_plot.bottom; ++y) {
    for (int x = below_plot.left; x < below_plot.right; ++x) {
      changed += before.PixelAt(x, y) != after.PixelAt(x, y);
    }
  }
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(after.PixelAt(155, 90), kColorBlack);  // the new line is shown
  chart_->Invalidate();
  form_->PaintAll();
  changed = 0;
  for (int y = below_plot.top; y < below_plot.bottom; ++y) {
    for (int x = below_plot.left; x < below_plot.right; ++x) {
      changed += before.PixelAt(x, y) != form_->BackBuffer().PixelAt(x, y);
    }
  }
  EXPECT_GT(changed, 0);  // the full paint draws the new labels
}

TEST_F(PaintTest, ClearThenShowGraphShowsAnEmptyPlot) {
  chart_->Line(0, 0.5, 1, 0.5);
  form_->PaintAll();
  EXPECT_EQ(form_->BackBuffer().PixelAt(155, 90), kColorBlack);
  chart_->ClearGraph();
  chart_->ShowGraph();
  // ShowGraph after ClearGraph repaints the back buffer, so the old line at (155, 90) disappears.
  EXPECT_EQ(form_->BackBuffer().PixelAt(155, 90), kColorWhite);
}

}  // namespace
}  // namespace stavik
