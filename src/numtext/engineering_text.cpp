/*
 * Writes a number scaled by a power of one thousand, with the matching prefix letter appended or
 * put in place of the decimal point. The power comes from the decimal logarithm and is clamped to
 * the prefix table. The decimals are chosen so that a fixed count of digits follows the first
 * significant one. FloatToText does the rounding.
 */
#include "numtext/engineering_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "numtext/float_writer.h"
#include "numtext/math_helpers.h"

namespace stavik {

namespace {

constexpr int kLowestPower = -6;  // of one thousand: "a"
constexpr int kHighestPower = 4;  // "T"
constexpr char kPrefixes[] = "afpnum kMGT";

char PrefixLetter(int power_of_thousand) {
  return kPrefixes[power_of_thousand - kLowestPower];
}

}  // namespace

std::string EngineeringText(int digits, double value) {
  digits = std::clamp(digits, -9, 9);
  // b: decimals wanted after the leading digit; negative puts the prefix in place of the point.
  const int b = digits >= 2 ? digits - 1 : digits <= -2 ? digits + 1 : 0;
  const int n = std::abs(b);
  if (value == 0 || !std::isfinite(value)) return FloatToText(1, n, value);

  const bool negative = value < 0;
  const double x = std::fabs(value);
  const double decade = Log10(x);
  const std::int64_t e = FloorInt(decade);
  const int k =
      static_cast<int>(std::clamp<std::int64_t>(FloorInt(decade / 3), kLowestPower, kHighestPower));
  // 4700 with digits 3 gives b 2, n 2, e 3 and k 1, so decimals are 2 + 3 - 3 = 2. The scaled 4.7
  // is written "4.70", and then "k" is appended.
  const auto decimals = static_cast<int>(std::max<std::int64_t>(n + 3 * k - e, 0));
  std::string text = FloatToText(1, decimals, x / std::pow(10.0, 3 * k));

  if (k != 0) {
    const auto point = text.find('.');
    if (b < 0 && point != std::string::npos) {
      text[point] = PrefixLetter(k);
    } else {
      text += PrefixLetter(k);
    }
  }
  if (negative) text.insert(0, 1, '-');
  return text;
}

}  // namespace stavik
