/*
 * WordsForPlot turns a side's plot into ChartWords: it takes the density's key from the family,
 * adds the degrees of freedom (one for chi-square and t, two for F, none for the normal), and
 * records each finite hatch bound with its tail probability added to the area. DescribeChart then
 * joins these into one sentence, passing every key through the translator and printing bounds to
 * six significant digits and the area to five.
 */
#include "app/chart_words.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace stavik {
namespace {

// Bounds as a reader would say them (7.5, not 7.50000); the area with the five significant
// digits the result labels show.
std::string Number(double value, int digits) {
  char text[32];
  // A negative zero is turned into 0 here, so a bound of -0 prints as "0" rather than "-0".
  std::snprintf(text, sizeof text, "%.*g", digits, value == 0 ? 0.0 : value);
  return text;
}

const char* DensityKey(Family family) {
  switch (family) {
    case Family::kNormal:
      return "Standard normal density";
    case Family::kChiSq:
      return "Chi-square density";
    case Family::kT:
      return "Student's t density";
    case Family::kF:
      return "F density";
  }
  return "";
}

}  // namespace

ChartWords WordsForPlot(const SidePlot& plot) {
  const Distribution& d = plot.distribution;
  ChartWords words;
  words.density = DensityKey(d.family);
  if (d.family == Family::kChiSq || d.family == Family::kT) words.degrees = {d.df1};
  if (d.family == Family::kF) words.degrees = {d.df1, d.df2};
  // An infinite bound means that side has no hatching. A two-sided plot sums both tails: for
  // example, 0.025 below plus 0.025 beyond gives an area of 0.05.
  if (std::isfinite(plot.hatch_below)) {
    words.lower = plot.hatch_below;
    words.area += d.Lower(plot.hatch_below);
  }
  if (std::isfinite(plot.hatch_above)) {
    words.upper = plot.hatch_above;
    words.area += d.Upper(plot.hatch_above);
  }
  return words;
}

std::string DescribeChart(const ChartWords& words,
                          const std::function<std::string(std::string_view)>& translate) {
  // Appended piece by piece: GCC 12 at -O3 misreads joins of temporaries as overlapping copies.
  std::string text;
  auto add = [&text](std::string_view piece) { text.append(piece); };
  auto word = [&](std::string_view key) {
    add(" ");
    add(translate(key));
    add(" ");
  };
  add(translate(words.density));
  if (!words.degrees.empty()) {
    add(", ");
    for (std::size_t i = 0; i < words.degrees.size(); ++i) {
      if (i > 0) word("and");
      add(std::to_string(words.degrees[i]));
    }
    add(" ");
    // The singular is used only for a single degree of freedom equal to 1. F with 1 and 1 still
    // reads "degrees of freedom".
    add(translate(words.degrees.size() == 1 && words.degrees[0] == 1 ? "degree of freedom"
                                                                     : "degrees of freedom"));
  }
  // With no hatched bound, the sentence ends after the density and its degrees of freedom.
  if (!words.lower && !words.upper) return text;
  add("; ");
  if (words.lower && words.upper) {
    add(translate("tails below"));
    add(" ");
    add(Number(*words.lower, 6));
    word("and");
    add(translate("beyond"));
    add(" ");
    add(Number(*words.upper, 6));
  } else if (words.lower) {
    add(translate("lower tail below"));
    add(" ");
    add(Number(*words.lower, 6));
  } else {
    add(translate("upper tail beyond"));
    add(" ");
    add(Number(*words.upper, 6));
  }
  add(" ");
  add(translate("hatched"));
  add("; ");
  add(translate("area"));
  add(" ");
  // The printed area is held within 0 to 1, whatever the summed tails come to.
  add(Number(std::clamp(words.area, 0.0, 1.0), 5));
  return text;
}

}  // namespace stavik
