#pragma once
// The month names of date labels and date scales: the one place every date text takes them
// from. English until the program hands over the names of the user's locale at start-up.

#include <array>
#include <string>

namespace stavik {

// The abbreviated name of `month` (1 = January .. 12 = December); an empty text for any other
// number.
const std::string& ShortMonthName(int month);
// The full name of `month`; an empty text for a number outside 1 .. 12.
const std::string& LongMonthName(int month);

// Replace the twelve names, January first (Windows-1252 text).
void SetShortMonthNames(const std::array<std::string, 12>& names);
void SetLongMonthNames(const std::array<std::string, 12>& names);

}  // namespace stavik
