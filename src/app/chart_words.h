#pragma once
// A chart's picture in words, for screen readers: "Chi-square density, 5 degrees of freedom;
// upper tail beyond 7.5 hatched; area 0.18603". Every word goes through the translator.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/side_model.h"

namespace stavik {

struct ChartWords {
  std::string density;          // the key of the density's name, such as "Chi-square density"
  std::vector<int> degrees;     // its degrees of freedom; none for the normal density
  std::optional<double> lower;  // hatched below this
  std::optional<double> upper;  // hatched beyond this
  double area = 0;              // the hatched area
};

// What a side's chart shows: its density, the hatched tails and their area.
ChartWords WordsForPlot(const SidePlot& plot);

std::string DescribeChart(const ChartWords& words,
                          const std::function<std::string(std::string_view)>& translate);

}  // namespace stavik
