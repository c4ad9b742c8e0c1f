#pragma once
// Ticks and labels of time axes (values in seconds) and date/time axes (day numbers counted
// from 30 December 1899, the fraction being the time of day).

#include <string>

#include "numtext/dt_label.h"
#include "scales/scale_ticks.h"

namespace stavik {

// A clock time of `seconds`: hours (not wrapped at 24), minutes and seconds with at least two
// digits joined by ":", then with `milliseconds` a point and three digits; a leading blank for
// values from 0, "-" below. 3725.5 with milliseconds gives " 01:02:05.500". The value is first
// rounded to the shown unit, so a tick a rounding error below a whole second is written as that
// second.
std::string TimeTickText(bool milliseconds, double seconds);

// Which parts of a date DateTickText writes.
struct DateParts {
  bool day = true;
  bool month = true;
  bool year = true;
};

// The date of `day_number` in the settings' order, separator, month form and year length:
// "31-Dec-2024" with the defaults. Parts not wanted (or a year of length ylNone) are left out
// with their separator.
std::string DateTickText(const TDTLabel& format, double day_number, DateParts parts);

// A calendar date of the proleptic Gregorian calendar.
struct CivilDate {
  long long year = 1899;
  int month = 12;  // 1 .. 12
  int day = 30;    // 1 .. 31
};
// Day numbers (whole days from 30 December 1899) and calendar dates, both ways. `day` must be
// a whole number within +-1e12; the scales only pass days of their checked ranges.
CivilDate CivilFromDayNumber(long long day);
long long DayNumberFromCivil(long long year, int month, int day);

// Appends the ticks of an ftTime axis; returns false, appending nothing, when its step lies
// outside 0.001 .. 86400 seconds (the numeric algorithm then draws the axis).
bool AppendTimeTicks(const ScaleTickSettings& settings, ScaleTickPass& pass);

// Fills the pass of an ftDateTime axis, or sets its message when the range is unusable.
void AppendDateTimeTicks(const ScaleTickSettings& settings, ScaleTickPass& pass);

}  // namespace stavik
