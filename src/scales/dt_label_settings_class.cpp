// The published properties of the date/time label settings, in the order window descriptions
// list them.

#include "platform/core/class_builder.h"
#include "scales/dt_label_settings.h"

namespace stavik {

namespace {

// A '\0' separator reads as the empty text and any other character as a one-character string, so
// the getters give back what the setters below store.
std::string CharText(char c) {
  return c == '\0' ? std::string() : std::string(1, c);
}

}  // namespace

std::string DTLabelSettings::DateSeparatorText() const {
  return CharText(GetDateSeparator());
}
void DTLabelSettings::SetDateSeparatorText(std::string value) {
  // Only the first character is kept: "-/" stores '-', and the empty text stores '\0', which
  // DateSeparatorText reads back as the empty text.
  SetDateSeparator(value.empty() ? '\0' : value[0]);
}
std::string DTLabelSettings::TimeSeparatorText() const {
  return CharText(GetTimeSeparator());
}
void DTLabelSettings::SetTimeSeparatorText(std::string value) {
  SetTimeSeparator(value.empty() ? '\0' : value[0]);
}

const ClassInfo& DTLabelSettings::StaticClassInfo() {
  using T = DTLabelSettings;
  // Built once, on the first call; the builder chains Persistent's class info as the base and maps
  // each enum property through its name table from the header.
  static const ClassInfo info =
      ClassBuilder<T>("TDTLabel", Persistent::StaticClassInfo())
          .Enum("TimeFormat", kTimeFormatNames, &T::GetTimeFormat, &T::SetTimeFormat)
          .String("DateSeparator", &T::DateSeparatorText, &T::SetDateSeparatorText)
          .String("TimeSeparator", &T::TimeSeparatorText, &T::SetTimeSeparatorText)
          .Enum("YearLength", kYearLengthNames, &T::GetYearLength, &T::SetYearLength)
          .Bool("MonthName", &T::GetMonthName, &T::SetMonthName)
          .Enum("DateOrder", kDateOrderNames, &T::GetDateOrder, &T::SetDateOrder)
          .Enum("DateForTime", kDateForTimeNames, &T::GetDateForTime, &T::SetDateForTime)
          .Build();
  return info;
}

}  // namespace stavik
