#include "app/chart_words.h"

#include <algorithm>
#include <cstdio>

namespace stavik {
namespace {

// Bounds as a reader would say them (7.5, not 7.50000); the area with the five significant
// digits the result labels show.
std::string Number(double value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*g", digits, value == 0 ? 0.0 : value);
  return text;
}

}  // namespace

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
    add(translate(words.degrees.size() == 1 && words.degrees[0] == 1 ? "degree of freedom"
                                                                     : "degrees of freedom"));
  }
  add("; ");
  if (words.lower) {
    add(translate("tails below"));
    add(" ");
    add(Number(*words.lower, 6));
    word("and");
    add(translate("beyond"));
  } else {
    add(translate("upper tail beyond"));
  }
  add(" ");
  add(Number(words.upper, 6));
  add(" ");
  add(translate("hatched"));
  add("; ");
  add(translate("area"));
  add(" ");
  add(Number(std::clamp(words.area, 0.0, 1.0), 5));
  return text;
}

}  // namespace stavik
