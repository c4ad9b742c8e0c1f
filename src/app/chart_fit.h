#pragma once
// The range a side's chart shows. A tab gives each chart a fixed range; where the answer's
// density, hatching or markers do not fit it, the chart widens to them instead.

#include "app/side_model.h"

namespace stavik {

struct ChartRange {
  double x_low = 0, y_low = 0, x_high = 0, y_high = 0;
  friend bool operator==(const ChartRange&, const ChartRange&) = default;
};

// The fixed range when the middle 90 % of the distribution (its 5 % and 95 % quantiles) and every
// marker lie inside it and the density's peak is not above it. Otherwise x runs from the 0.5 %
// to the 99.5 % quantile (at most twice the 95 % quantile, for heavy tails), widened to every
// marker with a fortieth of the span to spare, symmetric about 0 for the normal and t, from 0 at
// the lowest for chi-square and F, out to round steps; y runs from 0 to the density's peak within
// that x range plus a tenth, rounded up (the fixed height where the density has no peak there).
ChartRange FitChartRange(const SidePlot& plot, const ChartRange& fixed);

// The samples per x unit a plot takes on a range of length `span`: 40 on the tabs' ranges (20
// wide at most), at most 800 samples on a wider one, so that a plot stays a few thousand items.
double SamplesPerUnit(double span);

// A round step for an axis of length `span`: 1, 2, 2.5 or 5 times a power of ten, near span / 5.
double RoundStep(double span);

// The smallest of 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten that is at least v > 0.
double RoundUp(double v);

}  // namespace stavik
