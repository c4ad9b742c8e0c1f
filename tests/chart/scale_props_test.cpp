// The rules of a layer's scale settings: ranges with MinRange, refused values, logarithmic
// mode and the clamps.

#include "chart/scale_props.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace stavik {
namespace {

// Loading mode is switched off and every OnChange notification is counted, so tests can check how
// many changes each setter reports.
struct Props : TScalePropsHoriz {
  Props() {
    SetLoading(false);
    OnChange = [this](Persistent*) { ++changes; };
  }
  int changes = 0;
};

TEST(ScalePropsTest, RangeLowWithinMinRangeMovesRangeHigh) {
  Props p;
  p.SetMinRange(0.5);
  p.SetRangeLow(0.8);
  EXPECT_EQ(p.RangeLow(), 0.8);
  // With MinRange 0.5, a low end of 0.8 lies too close to the high end of 1, so the high end moves
  // to 0.8 + 0.5 = 1.3.
  EXPECT_EQ(p.RangeHigh(), 1.3);
  p.SetRangeHigh(1.0);
  EXPECT_EQ(p.RangeHigh(), 1.0);
  // In the same way, lowering the high end to 1.0 pulls the low end down to 1.0 - 0.5 = 0.5.
  EXPECT_EQ(p.RangeLow(), 0.5);
  p.SetRangeLow(5);  // beyond the other end: a reversed axis
  EXPECT_EQ(p.RangeLow(), 5);
  EXPECT_EQ(p.RangeHigh(), 1.0);
}

TEST(ScalePropsTest, NonFiniteRangeEndsKeepTheOldRange) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double bad : {std::nan(""), inf, -inf}) {
    Props p;
    p.SetRangeLow(bad);
    p.SetRangeHigh(bad);
    // The default range of 0 to 1 survives every non-finite end.
    EXPECT_EQ(p.RangeLow(), 0) << bad;
    EXPECT_EQ(p.RangeHigh(), 1) << bad;
  }
  // Both ends finite, but their distance is not.
  Props p;
  p.SetRangeLow(-1.7e308);
  p.SetRangeHigh(1.7e308);
  EXPECT_EQ(p.RangeLow(), -1.7e308);
  // The low end is accepted on its own, but the high end would make the distance overflow, so it
  // stays at 1.
  EXPECT_EQ(p.RangeHigh(), 1);
}

TEST(ScalePropsTest, MinRangeWidensANarrowRangeAboutItsMiddle) {
  Props p;
  p.SetRangeLow(0);
  p.SetRangeHigh(2);
  p.changes = 0;
  p.SetMinRange(4);
  // The range 0 to 2 has its middle at 1, so widening it to 4 gives 1 ± 2, with a single change
  // notice.
  EXPECT_EQ(p.RangeLow(), -1);
  EXPECT_EQ(p.RangeHigh(), 3);
  EXPECT_EQ(p.changes, 1);
  // Values that are tiny, zero, negative, NaN or infinite are refused without any notice.
  for (double refused : {1e-100, 0.0, -1.0, std::nan(""), HUGE_VAL}) {
    p.SetMinRange(refused);
    EXPECT_EQ(p.MinRange(), 4) << refused;
  }
  EXPECT_EQ(p.changes, 1);
}

TEST(ScalePropsTest, LogarithmicNeedsPositiveEnds) {
  Props p;  // 0 .. 1
  p.changes = 0;
  p.SetLogarithmic(true);
  EXPECT_FALSE(p.Logarithmic());
  EXPECT_EQ(p.changes, 1);  // notified all the same
  p.SetRangeLow(1);
  p.SetRangeHigh(1000);
  p.SetLogarithmic(true);
  EXPECT_TRUE(p.Logarithmic());
  p.SetRangeLow(0);  // refused on a logarithmic axis
  EXPECT_EQ(p.RangeLow(), 1);
  p.SetLabelType(ftDateTime);
  // Choosing date-time labels switches logarithmic mode off.
  EXPECT_FALSE(p.Logarithmic());
  p.SetLabelType(ftTime);
  // Choosing time labels sets the decimal places to 4.
  EXPECT_EQ(p.DecPlaces(), 4);
}

TEST(ScalePropsTest, ClampsAndScaleLocation) {
  Props p;
  p.SetDecPlaces(-5);
  // Decimal places are clamped to the range -3 to 12.
  EXPECT_EQ(p.DecPlaces(), -3);
  p.SetDecPlaces(20);
  EXPECT_EQ(p.DecPlaces(), 12);
  p.SetScalePos(2000000000);
  EXPECT_EQ(p.ScalePos(), TScaleProps::kMaxScalePos);
  p.SetScaleLocation(slTop);
  // Each location selects the scale type shown: top gives sctXB and bottom gives sctXT, while on
  // the vertical axis right gives sctYL and left gives sctYR.
  EXPECT_EQ(p.ScaleType(), sctXB);
  p.SetScaleLocation(slBottom);
  EXPECT_EQ(p.ScaleType(), sctXT);
  TScalePropsVert v;
  v.SetScaleLocation(slRight);
  EXPECT_EQ(v.ScaleType(), sctYL);
  v.SetScaleLocation(slLeft);
  EXPECT_EQ(v.ScaleType(), sctYR);
}

}  // namespace
}  // namespace stavik
