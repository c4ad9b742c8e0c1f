// The charts' pictures in words, as each side leaves them for screen readers.

#include "app/chart_words.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/side_model.h"

namespace stavik {
namespace {

// Identity translator: every key comes back as its own text, so the expected sentences are built
// from the keys.
std::string Same(std::string_view key) {
  return std::string(key);
}

// Pairs one side result with the full sentence expected for it.
struct Case {
  const char* what;
  SideResult side;
  const char* words;
};

// Each side comes from ProbabilitySide or CriticalSide. WordsForPlot turns the side's plot into
// words, and DescribeChart joins them. Two-sided sides name the lower tail before the upper one,
// and critical sides report alpha as the area.
TEST(ChartWords, EachSideSaysItsDensityTailsAndArea) {
  const Distribution normal{Family::kNormal};
  const Distribution chi5{Family::kChiSq, 5};
  const Case cases[] = {
      {"the example of the chi-square tab", ProbabilitySide(chi5, 7.5, Tail::kUpper),
       "Chi-square density, 5 degrees of freedom; upper tail beyond 7.5 hatched; area 0.18603"},
      {"an upper normal probability", ProbabilitySide(normal, 1, Tail::kUpper),
       "Standard normal density; upper tail beyond 1 hatched; area 0.15866"},
      {"a lower normal probability", ProbabilitySide(normal, 1, Tail::kLower),
       "Standard normal density; lower tail below 1 hatched; area 0.84134"},
      {"two-sided normal critical values", CriticalSide(normal, 0.05, Tail::kTwoSided),
       "Standard normal density; tails below -1.95996 and beyond 1.95996 hatched; area 0.05"},
      {"two-sided chi-square critical values", CriticalSide(chi5, 0.05, Tail::kTwoSided),
       "Chi-square density, 5 degrees of freedom; tails below 0.831212 and beyond 12.8325 "
       "hatched; area 0.05"},
      {"a lower chi-square critical value", CriticalSide(chi5, 0.05, Tail::kLower),
       "Chi-square density, 5 degrees of freedom; lower tail below 1.14548 hatched; area 0.05"},
      {"one degree of freedom is singular", ProbabilitySide({Family::kT, 1}, 1, Tail::kUpper),
       "Student's t density, 1 degree of freedom; upper tail beyond 1 hatched; area 0.25"},
      {"two degrees of freedom for F", ProbabilitySide({Family::kF, 5, 5}, 2, Tail::kUpper),
       "F density, 5 and 5 degrees of freedom; upper tail beyond 2 hatched; area 0.23251"},
      {"F critical value on one side", CriticalSide({Family::kF, 3, 10}, 0.05, Tail::kUpper),
       "F density, 3 and 10 degrees of freedom; upper tail beyond 3.70826 hatched; area 0.05"},
      // The whole positive axis lies beyond a statistic of 0: the area is all of it.
      {"a statistic at the density's start", ProbabilitySide({Family::kChiSq, 3}, 0, Tail::kUpper),
       "Chi-square density, 3 degrees of freedom; upper tail beyond 0 hatched; area 1"},
  };
  for (const Case& c : cases) {
    // Ends the test at the first invalid side instead of comparing its words.
    ASSERT_TRUE(c.side.valid) << c.what;
    EXPECT_EQ(DescribeChart(WordsForPlot(c.side.plot), Same), c.words) << c.what;
  }
}

TEST(ChartWords, EveryWordGoesThroughTheTranslator) {
  // The upper-casing translator shows that every fragment, including "and", "below", "beyond",
  // "hatched" and "area", goes through the translator, while the numbers are left unchanged.
  auto upper = [](std::string_view key) {
    std::string text(key);
    // Casting to unsigned char keeps std::toupper defined for negative char values.
    for (char& ch : text) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return text;
  };
  // The words hold a density name, degrees of freedom, a lower bound, an optional upper bound and
  // an area. With both bounds the sentence names two tails.
  EXPECT_EQ(DescribeChart({"F density", {2, 7}, 0.5, 4, 0.25}, upper),
            "F DENSITY, 2 AND 7 DEGREES OF FREEDOM; TAILS BELOW 0.5 AND BEYOND 4 HATCHED; "
            "AREA 0.25");
  // With no upper bound only the lower tail is described.
  EXPECT_EQ(DescribeChart({"F density", {2, 7}, 0.5, std::nullopt, 0.25}, upper),
            "F DENSITY, 2 AND 7 DEGREES OF FREEDOM; LOWER TAIL BELOW 0.5 HATCHED; AREA 0.25");
}

}  // namespace
}  // namespace stavik
