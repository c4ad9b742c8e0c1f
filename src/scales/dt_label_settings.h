#pragma once
// The date/time label settings as a published settings object (class "TDTLabel" in window
// descriptions), for the DateFormat property of a scale and of a chart's axis settings:
//
//   DateFormat.MonthName = False
//   DateFormat.DateOrder = doYYMMDD
//
// The settings and their change rules are those of TDTLabel; this class only publishes them.
// The two separators are published as one-character strings: the first character is taken,
// and an empty text means no separator.

#include <string>

#include "numtext/dt_label.h"
#include "platform/core/enum_names.h"
#include "platform/core/persistent.h"

namespace stavik {

class DTLabelSettings : public Persistent, public TDTLabel {
  STAVIK_CLASS_INFO()

 public:
  DTLabelSettings() = default;

  std::string DateSeparatorText() const;
  void SetDateSeparatorText(std::string value);
  std::string TimeSeparatorText() const;
  void SetTimeSeparatorText(std::string value);
};

inline constexpr EnumNames<TTimeFormat> kTimeFormatNames({
    {tfHHMMSS, "tfHHMMSS"},
    {tfHHhMM, "tfHHhMM"},
    {tfAMPM, "tfAMPM"},
});
inline constexpr EnumNames<TYearLength> kYearLengthNames({
    {ylNone, "ylNone"},
    {ylYY, "ylYY"},
    {ylYYYY, "ylYYYY"},
});
inline constexpr EnumNames<TDateOrder> kDateOrderNames({
    {doMMDDYY, "doMMDDYY"},
    {doDDMMYY, "doDDMMYY"},
    {doYYMMDD, "doYYMMDD"},
});
inline constexpr EnumNames<TDateForTime> kDateForTimeNames({
    {dtNone, "dtNone"},
    {dtOnePerChart, "dtOnePerChart"},
    {dtOnePerDay, "dtOnePerDay"},
    {dtAllTicks, "dtAllTicks"},
});

}  // namespace stavik
