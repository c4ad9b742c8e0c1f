// Layers: mapping between world and pixels, ranges with MinRange and the join rules, Isometric
// and the standard layouts.

#include <cmath>
#include <limits>

#include "chart/chart_error.h"
#include "chart_fixture.h"

namespace stavik {
namespace {

using LayersTest = ChartTest;

// The plot maps x 0 .. 10 onto 210 pixels from column 50 and y 0 .. 100 onto 140 pixels upward
// from row 160, so world (5, 50) lands at 50 + 105 = 155 and 160 - 70 = 90, and PixelToWorld
// inverts that.
TEST_F(LayersTest, RangeEndsMapToThePlotEdges) {
  // 280 x 200, margins 50/20/20/40: plot x 50 .. 260, y 20 .. 160.
  chart_->SetRange(1, 0, 0, 10, 100);
  EXPECT_EQ(chart_->WorldToPixel(1, 0, 0), (Point{50, 160}));
  EXPECT_EQ(chart_->WorldToPixel(1, 10, 100), (Point{260, 20}));
  EXPECT_EQ(chart_->WorldToPixel(1, 5, 50), (Point{155, 90}));
  double x = 0, y = 0;
  chart_->PixelToWorld(1, 155, 90, x, y);
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 50);
  // A reversed range mirrors the axis.
  chart_->SetRange(1, 10, 0, 0, 100);
  EXPECT_EQ(chart_->WorldToPixel(1, 10, 0).x, 50);
  EXPECT_EQ(chart_->WorldToPixel(1, 0, 0).x, 260);
}

// Results beyond the int range saturate at plus or minus 2147483647 rather than wrapping. The y
// sign flips because rows grow downward, and NaN maps to pixel 0.
TEST_F(LayersTest, ExtremeCoordinatesMapWithoutOverflow) {
  chart_->SetRange(1, 0, 0, 1, 1);
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(chart_->WorldToPixel(1, 1e308, -1e308), (Point{2147483647, 2147483647}));
  EXPECT_EQ(chart_->WorldToPixel(1, -inf, inf), (Point{-2147483647, -2147483647}));
  EXPECT_EQ(chart_->WorldToPixel(1, NAN, NAN), (Point{0, 0}));
}

// On a logarithmic axis 1 .. 100, the value 10 is one of two decades, so it sits at the plot's
// middle column 50 + 105 = 155.
TEST_F(LayersTest, LogarithmicAxisMapsDecadesEvenly) {
  chart_->SetRange(1, 1, 1, 100, 100);
  chart_->ScaleX(1).SetLogarithmic(true);
  EXPECT_EQ(chart_->WorldToPixel(1, 10, 1).x, 155);
  EXPECT_EQ(chart_->WorldToPixel(1, 0, 1).x, 0);  // at or below 1e-100
}

// Equal ends are opened to a width of 1e-10, split evenly around the common value on each axis.
TEST_F(LayersTest, EqualEndsOpenByMinRange) {
  chart_->SetRange(1, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(chart_->ScaleX(1).RangeLow(), -0.5e-10);
  EXPECT_DOUBLE_EQ(chart_->ScaleX(1).RangeHigh(), 0.5e-10);
  EXPECT_DOUBLE_EQ(chart_->ScaleY(1).RangeLow(), -0.5e-10);
  EXPECT_DOUBLE_EQ(chart_->ScaleY(1).RangeHigh(), 0.5e-10);
}

// Each axis is checked on its own. Here x, with a NaN end, and y, with infinite or huge ends, are
// both refused, so the old range 2 .. 4 by 3 .. 5 stays.
TEST_F(LayersTest, UnusableRangesKeepTheOldOne) {
  chart_->SetRange(1, 2, 3, 4, 5);
  const double inf = std::numeric_limits<double>::infinity();
  chart_->SetRange(1, NAN, -inf, 1, 1e308);
  EXPECT_EQ(chart_->ScaleX(1).RangeLow(), 2);
  EXPECT_EQ(chart_->ScaleX(1).RangeHigh(), 4);
  EXPECT_EQ(chart_->ScaleY(1).RangeLow(), 3);
  // The x width 2e308 overflows and x is refused, while y 0 .. 1 is accepted in the same call.
  chart_->SetRange(1, -1e308, 0, 1e308, 1);  // the width overflows
  EXPECT_EQ(chart_->ScaleX(1).RangeLow(), 2);
  EXPECT_EQ(chart_->ScaleY(1).RangeHigh(), 1);
  // A range too narrow for doubles at its magnitude maps everything to the middle.
  chart_->SetRange(1, 1e300, 0, 1e300, 1);
  EXPECT_EQ(chart_->WorldToPixel(1, 1e300, 0).x, 140);
  // Ends a few subnormals apart would need a factor beyond doubles.
  chart_->ScaleX(1).SetMinRange(1e-90);
  chart_->SetRange(1, 0, 0, 1e-320, 1);
  EXPECT_EQ(chart_->WorldToPixel(1, 1, 0).x, 140);
  chart_->Line(0, 0, 1, 1);
  chart_->PaintFull();
}

// Layer 0 sets the same range on all 16 layers.
TEST_F(LayersTest, RangeZeroAddressesEveryLayer) {
  chart_->SetRange(0, -1, -2, 1, 2);
  for (int n = 1; n <= 16; ++n) {
    EXPECT_EQ(chart_->ScaleX(n).RangeLow(), -1) << n;
    EXPECT_EQ(chart_->ScaleY(n).RangeHigh(), 2) << n;
  }
}

// Joining copies layer 2's x range 0 .. 10 onto layer 3 at once. Later ranges set on layer 2
// propagate, and layer 3's own x can no longer be set. Naming a layer as its own controller frees
// it.
TEST_F(LayersTest, JoinedLayersFollowTheirController) {
  chart_->SetRange(2, 0, 0, 10, 10);
  chart_->SetRange(3, 5, 5, 6, 6);
  chart_->JointLayers().SetXControlledBy(3, 2);
  EXPECT_EQ(chart_->ScaleX(3).RangeHigh(), 10);
  EXPECT_EQ(chart_->ScaleY(3).RangeHigh(), 6);  // the other axis stays
  chart_->SetRange(2, -1, -1, 1, 1);
  EXPECT_EQ(chart_->ScaleX(3).RangeLow(), -1);
  chart_->SetRange(3, 100, 100, 200, 200);  // its own x follows layer 2
  EXPECT_EQ(chart_->ScaleX(3).RangeLow(), -1);
  EXPECT_EQ(chart_->ScaleY(3).RangeLow(), 100);
  chart_->JointLayers().SetXControlledBy(3, 3);  // freed
  EXPECT_EQ(chart_->JointLayers().XControlledBy(3), 3);
}

// Layers 2 and 4 follow layer 1. Controllers must be in 1 .. 16, a controller cannot itself be
// controlled, and a layer that controls others cannot be joined.
TEST_F(LayersTest, ImpossibleJoinsRaiseTheirMessages) {
  TJointLayers& joins = chart_->JointLayers();
  joins.SetXControlledBy(2, 1);
  joins.SetXControlledBy(4, 1);
  struct Case {
    int layer, controller;
    const char* message;
  } cases[] = {
      {3, 0, "Destination layer 0 is out of range"},
      {3, 17, "Destination layer 17 is out of range"},
      {3, 2, "Destination layer 2 is already joined"},
      {1, 5, "Layer 1 is joined by other layers (2, 4)"},
  };
  for (const Case& c : cases) {
    try {
      joins.SetXControlledBy(c.layer, c.controller);
      ADD_FAILURE() << c.message;
    } catch (const EQSKRChartError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // A refused join changes nothing, so layer 3 stays free and layer 1 stays its own controller.
    EXPECT_EQ(joins.XControlledBy(c.layer), c.layer == 1 ? 1 : 3);
  }
}

// The plot spans columns 50 .. 260 and rows 20 .. 160, that is 211 by 141 pixels. With x 0 .. 211
// one unit is one pixel, so the y range is widened to 0 .. 141.
TEST_F(LayersTest, IsometricKeepsTheAspect) {
  chart_->SetIsometric(true);
  chart_->SetRange(1, 0, 0, 211, 1);  // plot 211 x 141 pixels with square pixels
  EXPECT_NEAR(chart_->ScaleY(1).RangeHigh(), 141, 1e-9);
}

TEST_F(LayersTest, StandardLayoutsSetMarginsAndAxes) {
  chart_->SetStandardLayout(rcl_X2Both_Y2Both);
  EXPECT_EQ(chart_->MarginLeft(), 50);
  EXPECT_EQ(chart_->MarginRight(), 50);
  EXPECT_EQ(chart_->MarginTop(), 48);
  EXPECT_EQ(chart_->CaptionPosY(), -46);
  EXPECT_EQ(chart_->CaptionAnchorHoriz(), cahChartCenter);
  EXPECT_TRUE(chart_->ScaleX(2).Visible());
  EXPECT_EQ(chart_->ScaleX(2).ScaleLocation(), slTop);
  EXPECT_EQ(chart_->ScaleX(2).CaptionPosY(), -24);
  EXPECT_EQ(chart_->ScaleY(2).ScaleLocation(), slRight);
  EXPECT_EQ(chart_->ScaleY(2).CaptionAlignment(), taLeftJustify);
  EXPECT_EQ(chart_->ScaleY(3).CaptionPosY(), -23);
  // Switching layouts overwrites the previous one's settings: scale X2 is hidden again and its
  // caption moves back to 100.
  chart_->SetStandardLayout(rcl_X1Bottom_Y4Left);
  EXPECT_EQ(chart_->MarginLeft(), 200);
  EXPECT_EQ(chart_->ScaleY(4).ScalePos(), 150);
  EXPECT_FALSE(chart_->ScaleX(2).Visible());
  EXPECT_EQ(chart_->ScaleX(2).CaptionPosY(), 100);
}

TEST_F(LayersTest, DefaultsAtCreation) {
  EXPECT_EQ(chart_->MarginLeft(), 50);
  EXPECT_EQ(chart_->MarginBottom(), 40);
  EXPECT_EQ(chart_->ScaleX(1).ScaleType(), sctXT);
  EXPECT_EQ(chart_->ScaleX(2).ScaleType(), sctXB);
  EXPECT_EQ(chart_->ScaleY(3).ScaleType(), sctYR);
  EXPECT_EQ(chart_->ScaleY(3).ScalePos(), 50);
  EXPECT_EQ(chart_->ScaleX(5).ScalePos(), 60);
  EXPECT_EQ(chart_->ScaleX(2).ColorScale(), 0x000080u);
  EXPECT_TRUE(chart_->ScaleY(1).Visible());
  EXPECT_EQ(chart_->ScaleY(1).CaptionAlignment(), taLeftJustify);
}

// Pixel (155, 90) reads back as world (5, 50). Pixel (10, 10) lies in the margin, so in_chart is
// false and the cursor returns to the default.
TEST_F(LayersTest, MouseMoveReportsTheWorldPositionAndSetsTheCursor) {
  chart_->SetRange(1, 0, 0, 10, 100);
  bool in = false;
  double wx = -1, wy = -1;
  chart_->OnMouseMoveInChart = [&](Persistent*, bool in_chart, ShiftState, double x, double y) {
    in = in_chart;
    wx = x;
    wy = y;
  };
  chart_->SetMouseCursorFixed(false);
  driver_.MouseMove(*form_, {155, 90});
  EXPECT_TRUE(in);
  EXPECT_DOUBLE_EQ(wx, 5);
  EXPECT_DOUBLE_EQ(wy, 50);
  EXPECT_EQ(app_.ScreenCursor(), crCross);
  driver_.MouseMove(*form_, {10, 10});
  EXPECT_FALSE(in);
  EXPECT_EQ(app_.ScreenCursor(), crDefault);
}

}  // namespace
}  // namespace stavik

namespace stavik {
namespace {

class DragTest : public ChartTest {
 protected:
  DragTest() {
    chart_->SetRange(0, 0, 0, 1, 1);
    chart_->OnZoomPan = [this](Persistent*) { ++zoom_pans_; };
  }
  // Press, a move to the midpoint, a move to the end and a release, so the drag passes through an
  // intermediate position.
  void Drag(Point from, Point to) {
    driver_.MouseDown(*form_, from);
    driver_.MouseMove(*form_, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    driver_.MouseMove(*form_, to);
    driver_.MouseUp(*form_, to);
  }
  int zoom_pans_ = 0;
};

TEST_F(DragTest, ZoomDragSetsEveryLayerToTheRectangle) {
  chart_->SetMouseAction(maZoomDrag);
  // Columns 92 and 176 give (42 and 126) / 210 = 0.2 and 0.6. Rows 76 and 132 give (160 - 76) /
  // 140 = 0.6 and 28 / 140 = 0.2. The reversed y order is stored low to high.
  Drag({92, 76}, {176, 132});  // world (0.2, 0.6) to (0.6, 0.2)
  for (int n : {1, 16}) {
    EXPECT_NEAR(chart_->ScaleX(n).RangeLow(), 0.2, 1e-12) << n;
    EXPECT_NEAR(chart_->ScaleX(n).RangeHigh(), 0.6, 1e-12) << n;
    EXPECT_NEAR(chart_->ScaleY(n).RangeLow(), 0.2, 1e-12) << n;
    EXPECT_NEAR(chart_->ScaleY(n).RangeHigh(), 0.6, 1e-12) << n;
  }
  EXPECT_EQ(zoom_pans_, 1);
  Drag({100, 100}, {101, 140});  // too narrow: a click, no zoom
  EXPECT_NEAR(chart_->ScaleX(1).RangeLow(), 0.2, 1e-12);
  EXPECT_EQ(zoom_pans_, 1);
}

TEST_F(DragTest, PanMovesTheRangesWithTheMouse) {
  chart_->SetMouseAction(maPanHoriz);
  // Moving the mouse right shifts the range left by the same share, 21 / 210 = 0.1.
  Drag({155, 90}, {176, 60});  // 21 pixels right: 0.1 of the range
  EXPECT_NEAR(chart_->ScaleX(1).RangeLow(), -0.1, 1e-12);
  EXPECT_NEAR(chart_->ScaleX(1).RangeHigh(), 0.9, 1e-12);
  EXPECT_EQ(chart_->ScaleY(1).RangeLow(), 0);  // horizontal only
  EXPECT_EQ(zoom_pans_, 2);
  // With maNone the drag changes no range.
  chart_->SetMouseAction(maNone);
  Drag({155, 90}, {200, 60});
  EXPECT_NEAR(chart_->ScaleX(1).RangeLow(), -0.1, 1e-12);
}

}  // namespace
}  // namespace stavik
