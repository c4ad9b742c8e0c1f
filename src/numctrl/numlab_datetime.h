#pragma once
// Date-time patterns of the numeric label: "mmm-dd, yyyy" writes 38000.25 as "Jan-14, 2004".
//
// Pattern letters (case does not matter): d, dd (day), ddd, dddd (day name), m, mm (month),
// mmm (the short month name), mmmm (the month name), yy, yyyy (year), h, hh (hour), n, nn
// (minute), s, ss (second), z, zzz (millisecond), am/pm and a/p (the half of the day, written
// in the pattern's own letter case; its presence switches the hours to the 12-hour clock).
// An "m" or "mm" right after an hour stands for minutes, as in "hh:mm". Text in double or single
// quotes is copied without its quotes, every other character as it is.

#include <optional>
#include <string>
#include <string_view>

namespace stavik {

// Writes `date_time`: whole days since 30 December 1899, the fraction being the time of day
// (of a negative value too: -1.25 is 29 December 1899, 6:00). Nothing (std::nullopt) for a
// value that is not finite or lies outside the years 1 to 9999.
std::optional<std::string> FormatDateTimePattern(std::string_view pattern, double date_time);

}  // namespace stavik
