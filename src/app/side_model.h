#pragma once
// What one side of a tab computes, free of any control: the probability beyond a statistic in the
// chosen tail, or the critical values of the chosen test, with whether the inputs allow an
// answer and what the chart shows for it.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace stavik {

enum class Family : std::uint8_t { kNormal, kChiSq, kT, kF };

// One of the four distributions with its degrees of freedom (those it does not take are 0).
struct Distribution {
  Family family = Family::kNormal;
  int df1 = 0;
  int df2 = 0;

  double Density(double x) const;
  double Lower(double x) const;          // P(X <= x)
  double Upper(double x) const;          // P(X > x), formed directly, never as 1 - Lower
  double LowerQuantile(double p) const;  // c with P(X <= c) = p
  double UpperQuantile(double a) const;  // c with P(X > c) = a
  // Chi-square and F live on x > 0; the normal and t are symmetric about 0.
  bool Positive() const { return family == Family::kChiSq || family == Family::kF; }
  // The density's largest value, or nothing where it grows without bound at 0 (chi-square with
  // one degree of freedom, F with one numerator degree of freedom).
  std::optional<double> Peak() const;
  // Where the density peaks (0 for those that fall from 0 or grow without bound there).
  double Mode() const;
};

// The tail a probability refers to, or the test a critical value is for.
enum class Tail : std::uint8_t { kUpper, kLower, kTwoSided };

// What the chart of a valid side shows: the density, hatched where x < hatch_below or
// x > hatch_above, and grey markers at the given points.
struct SidePlot {
  Distribution distribution;
  double hatch_below = -std::numeric_limits<double>::infinity();
  double hatch_above = std::numeric_limits<double>::infinity();
  std::array<double, 2> markers{};
  int marker_count = 0;

  void AddMarker(double x) {
    if (marker_count < int(markers.size())) markers[marker_count++] = x;
  }
};

// A side's answer. An invalid side shows empty results and the grey chart with its notice.
struct SideResult {
  bool valid = false;
  double value = 0;                 // the probability, or the (upper) critical value
  std::optional<double> low_value;  // the lower critical value of a two-sided test
  bool level_in_range = true;       // false while a level of significance is outside (0, 1)
  SidePlot plot;
};

// The number a field's text denotes: one complete real number (a point or a comma separating
// its decimals), or nothing for an empty, sign-only or unfinished text.
std::optional<double> ReadNumber(std::string_view text);

// Degrees of freedom as the distributions take them: a whole number from 1 to 2,147,483,647;
// anything else (also a larger number that a 32-bit count cannot hold) gives nothing.
std::optional<int> DegreesOfFreedom(std::optional<double> value);

// The probability of `tail` for statistic x. The two-sided probability is 2 P(X >= |x|) for the
// symmetric distributions and 2 min(P(X <= x), P(X >= x)) for chi-square and F; its chart
// hatches the tail beyond x and the opposite tail of the same probability.
SideResult ProbabilitySide(const Distribution& d, std::optional<double> x, Tail tail);

// The critical value c of a test at level alpha: P(X > c) = alpha for the upper one-sided test,
// P(X <= c) = alpha for the lower one, alpha / 2 beyond each of the two for the two-sided test.
SideResult CriticalSide(const Distribution& d, std::optional<double> alpha, Tail tail);

}  // namespace stavik
