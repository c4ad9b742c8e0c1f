#include "numtext/degree_text.h"

#include <algorithm>
#include <cmath>

#include "numtext/float_writer.h"

namespace stavik {

namespace {

constexpr double kSnapTolerance = 3e-12;

double SnapToInteger(double v) {
  const double nearest = std::round(v);
  return std::fabs(v - nearest) < kSnapTolerance ? nearest : v;
}

// The whole degrees followed by the degree sign and a blank. Between -1 and 0 the integer part is
// zero, so the sign is written explicitly: -0.5 is "-0° 30'", not the positive "0° 30'".
std::string WholeDegrees(double v, double whole) {
  std::string text = FloatToText(1, 0, whole);
  if (v < 0 && whole == 0) text.insert(0, 1, '-');
  return text + kDegreeSign + ' ';
}

}  // namespace

std::string DegreeText(int kind, int decimals, double value) {
  decimals = std::clamp(decimals, 0, 8);
  // Infinities and NaN have no minutes; they are written like kind 0 (as asterisks).
  if (kind == 0 || ((kind == 1 || kind == 2) && !std::isfinite(value))) {
    return FloatToText(1, decimals, value) + kDegreeSign;
  }
  if (kind != 1 && kind != 2) return FloatToText(1, decimals, value);

  const double v = SnapToInteger(value);
  const double whole = std::trunc(v);
  const double minutes = std::fabs(v - whole) * 60;
  std::string text = WholeDegrees(v, whole);
  if (kind == 1) return text + FloatToText(decimals + 3, decimals, minutes) + '\'';

  const double m = SnapToInteger(minutes);
  const double whole_minutes = std::trunc(m);
  const double seconds = (m - whole_minutes) * 60;
  return text + FloatToText(2, 0, whole_minutes) + "' " +
         FloatToText(decimals + 3, decimals, seconds) + '"';
}

}  // namespace stavik
