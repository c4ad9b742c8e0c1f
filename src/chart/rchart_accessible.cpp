#include "chart/rchart.h"

namespace stavik {

void TCustomRChart::DescribeAccessible(AccessibleInfo& info) const {
  info.role = AccessibleRole::kImage;
  // A boxed label stands out from the plot as a message to the reader, such as why the chart
  // shows nothing.
  for (const auto& owned : text_labels_) {
    const TTextLabel& label = *owned;
    if (!label.Visible() || label.Mode() != tlBox || label.Caption().empty()) continue;
    if (!info.notice.empty()) info.notice += ' ';
    info.notice += label.Caption();
  }
}

}  // namespace stavik
