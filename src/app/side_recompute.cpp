#include "app/side_recompute.h"

#include <array>
#include <optional>

#include "app/chart_words.h"
#include "app/side_chart.h"
#include "chart/rchart.h"
#include "numctrl/numio2.h"
#include "numctrl/numlab.h"
#include "platform/stdctrls/radio_button.h"
#include "platform/ui/form.h"

namespace stavik {

namespace {

Tail ChosenTail(Form& form, const TabSide& side) {
  for (const TailChoice& choice : side.choices) {
    if (choice.radio && form.RequireComponent<TRadioButton>(choice.radio).Checked()) {
      return choice.tail;
    }
  }
  return Tail::kUpper;
}

}  // namespace

void RecomputeSide(Form& form, const TabSide& side, const ChartRange& fixed,
                   const std::function<std::string(std::string_view)>& translate) {
  // The fields' texts decide, never a value the field kept from an earlier or capped reading.
  std::array<std::optional<double>, 3> numbers;
  int count = 0;
  for (const char* field : side.fields) {
    if (field) numbers[count++] = ReadNumber(form.RequireComponent<TNumIO2>(field).Text());
  }
  const SideResult r = side.compute(SideNumbers(numbers.data(), count), ChosenTail(form, side));

  // The choice of tests stays usable for a level too small to compute, so that the user can
  // switch to the test where it can be.
  for (const char* name : side.level_controls) {
    if (name) form.RequireComponent<Control>(name).SetEnabled(r.level_in_range);
  }
  auto& result = form.RequireComponent<TNumLab>(side.result);
  TNumLab* low = side.low_result ? &form.RequireComponent<TNumLab>(side.low_result) : nullptr;
  auto& chart = form.RequireComponent<TRChart>(side.chart);
  if (!r.valid) {
    // The lower value keeps its visibility, but not a value that belongs to other inputs.
    result.SetEmpty(true);
    if (low) low->SetEmpty(true);
    const std::string notice = translate("MSG_invalid_parameters");
    DrawSideInvalid(chart, notice);
    chart.SetAccessibleDescription(notice);
    return;
  }
  result.SetValue(r.value);
  result.SetEmpty(false);
  if (low) {
    if (r.low_value) {
      low->SetValue(*r.low_value);
      low->SetEmpty(false);
    }
    low->SetVisible(r.low_value.has_value());
  }
  DrawSidePlot(chart, r.plot, fixed);
  chart.SetAccessibleDescription(DescribeChart(WordsForPlot(r.plot), translate));
}

}  // namespace stavik
