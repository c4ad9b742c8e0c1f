#pragma once
// The one routine that runs a side of a tab: it reads the fields and the choice of tail its row
// names, computes the side's results, writes them to its labels and draws its chart.

#include <functional>
#include <string>
#include <string_view>

#include "app/chart_fit.h"
#include "app/tab_sides.h"

namespace stavik {

class Form;

// `fixed` is the chart's range on the current tab; `translate` gives the texts of an invalid
// chart's notice and of the chart's description for screen readers.
void RecomputeSide(Form& form, const TabSide& side, const ChartRange& fixed,
                   const std::function<std::string(std::string_view)>& translate);

}  // namespace stavik
