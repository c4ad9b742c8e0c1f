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
  std::string text = translate(words.density);
  if (!words.degrees.empty()) {
    text += ", ";
    for (std::size_t i = 0; i < words.degrees.size(); ++i) {
      if (i > 0) text += " " + translate("and") + " ";
      text += std::to_string(words.degrees[i]);
    }
    text +=
        " " + translate(words.degrees.size() == 1 && words.degrees[0] == 1 ? "degree of freedom"
                                                                           : "degrees of freedom");
  }
  text += "; ";
  if (words.lower) {
    text += translate("tails below") + " " + Number(*words.lower, 6) + " " + translate("and") +
            " " + translate("beyond") + " " + Number(words.upper, 6);
  } else {
    text += translate("upper tail beyond") + " " + Number(words.upper, 6);
  }
  text += " " + translate("hatched") + "; " + translate("area") + " " +
          Number(std::clamp(words.area, 0.0, 1.0), 5);
  return text;
}

}  // namespace stavik
