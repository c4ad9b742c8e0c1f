#pragma once
// The one routine that runs a side of a tab: it reads the fields and the choice of tail its row
// names, computes the side's results, writes them to its labels and draws its chart.

#include <string>

#include "app/chart_fit.h"
#include "app/tab_sides.h"

namespace stavik {

class Form;

// `fixed` is the chart's range on the current tab; `notice` the text of an invalid chart.
void RecomputeSide(Form& form, const TabSide& side, const ChartRange& fixed,
                   const std::string& notice);

}  // namespace stavik
