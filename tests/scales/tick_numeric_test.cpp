// Tick positions and label texts of linear and logarithmic axes.

#include "scales/tick_numeric.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scales/scale_ticks.h"

namespace stavik {
namespace {

std::vector<double> MainValues(const ScaleTickPass& pass) {
  std::vector<double> values;
  for (const ScaleTick& t : pass.ticks) {
    if (t.main) values.push_back(t.value);
  }
  return values;
}

TEST(LinearTicks, ZeroToHundredWithThreeTicks) {
  ScaleTickSettings s;
  const ScaleTickPass pass = ComputeScaleTicks(s);
  const std::vector<double> expected = {0, 20, 40, 60, 80, 100};
  EXPECT_EQ(MainValues(pass), expected);
}

}  // namespace
}  // namespace stavik
