/*
 * Setters for the date and time label settings, each storing one value and calling OnChange
 * through Changed. Five of them skip the call when the value is unchanged, and two always fire.
 * Assign replays another object's values through these same setters.
 */
#include "numtext/dt_label.h"

namespace stavik {

namespace {

// Stores `value` and reports whether it differed.
template <typename T>
bool Store(T& field, T value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

void TDTLabel::Changed() {
  if (OnChange) OnChange();
}

void TDTLabel::SetDateSeparator(char value) {
  if (Store(date_separator_, value)) Changed();
}

void TDTLabel::SetTimeSeparator(char value) {
  if (Store(time_separator_, value)) Changed();
}

void TDTLabel::SetYearLength(TYearLength value) {
  if (Store(year_length_, value)) Changed();
}

void TDTLabel::SetMonthName(bool value) {
  if (Store(month_name_, value)) Changed();
}

void TDTLabel::SetDateForTime(TDateForTime value) {
  if (Store(date_for_time_, value)) Changed();
}

void TDTLabel::SetTimeFormat(TTimeFormat value) {
  time_format_ = value;
  Changed();
}

void TDTLabel::SetDateOrder(TDateOrder value) {
  date_order_ = value;
  Changed();
}

void TDTLabel::Assign(const TDTLabel& source) {
  // Copying from itself returns at once and fires no notification.
  if (&source == this) return;
  // SetTimeFormat and SetDateOrder always notify, so any other Assign fires OnChange at least
  // twice, even when no value differs.
  SetTimeFormat(source.time_format_);
  SetDateSeparator(source.date_separator_);
  SetTimeSeparator(source.time_separator_);
  SetYearLength(source.year_length_);
  SetMonthName(source.month_name_);
  SetDateOrder(source.date_order_);
  SetDateForTime(source.date_for_time_);
}

}  // namespace stavik
