/*
 * Describes the field to accessibility clients (its role, text, caret and validity) and lets them
 * set its value as if the user had typed it.
 */
#include "numctrl/numio2.h"

namespace stavik {

void TNumIO2::DescribeAccessible(AccessibleInfo& info) const {
  info.role = ButVisible() ? AccessibleRole::kSpinButton : AccessibleRole::kEntry;
  info.text = Text();
  info.editable = !ReadOnly();
  info.caret = CaretPos();
  info.invalid = OutOfRange();
  if (ButVisible()) info.value = AccessibleValue{Value(), RangeLow(), RangeHigh(), ButIncrem()};
}

bool TNumIO2::SetAccessibleValue(double value) {
  if (ReadOnly() || !IsEnabledInTree()) return false;
  const std::string before = Text();
  SetValue(value);
  // A value that formats to the text already shown raises no OnChange.
  if (Text() != before) OnChange(this);
  return true;
}

}  // namespace stavik
