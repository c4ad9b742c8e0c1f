#pragma once
// The parts of the numeric tick computation: the step of a linear axis, the decimals of its
// labels and the label texts. Pure functions; ComputeScaleTicks (scale_ticks.h) combines them.

#include <string>
#include <string_view>

namespace stavik {

// Tolerance factor of the tick limits: a tick a hair beyond a range end still counts.
constexpr double kTickTolerance = 0.999999999;

struct LinearTickStep {
  double first = 0;         // the first main tick
  double step = 0;          // signed: negative on a backward axis; 0 when low = high
  int short_intervals = 1;  // short-tick intervals per main step
};

// The largest step of the 1-2-5 series not greater than |high - low| / min_ticks (unit steps for
// min_ticks 0) and the first multiple of it that is not more than 0.1 % of a step before low.
// A range whose width is not finite gives step 0.
LinearTickStep CalcScaleTicks(int min_ticks, double low, double high);

// Effective decimals of a linear axis: dec_places unless it asks for automatic decimals (-2,
// -3), which give -1 (exponent form) for widths of 1e6 and more or 1e-4 and less, 0 from 100,
// and 2 - Round(ln(width) / 2.5) in between.
int AutoDecPlaces(int dec_places, double high, double low);

// Effective decimals of a logarithmic axis: only -2 is resolved (-3 passes through and selects
// labels that show only the decade exponent).
int AutoDecPlacesLog(int dec_places, double high, double low);

// The text of a number: fixed with `decimals` decimals (0 or more), or for -1 the exponent form
// with two significant digits such as " 1.5E+06" (asterisks when the exponent needs three
// digits).
std::string TickNumberText(int decimals, double value);

// Joins the inscript to a number text: the part before the first "&" goes in front and the
// part after it behind; without "&" the whole inscript goes in front. An empty number stays
// empty.
std::string ApplyInscript(std::string_view number_text, std::string_view inscript);

// Item `item` (from 1) of the "|"-separated texts; the last item for any later number, an empty
// text for an empty list.
std::string UserTickTextItem(std::string_view user_tick_text, int item);

}  // namespace stavik
