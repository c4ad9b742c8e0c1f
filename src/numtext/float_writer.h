#pragma once
// The real-number writer: fixed notation or exponent form in a field of given width.

#include <string>

namespace stavik {

// Writes `value` with `decimals` decimals (0 or more: fixed notation, rounded, "." as the point,
// "-" only for negative values, leading blanks up to `width`) or, with decimals -2, in exponent
// form: a sign character (blank or "-"), |width| + 2 - 8 significant digits (2 below a width of
// 8, at most 18) and a two-digit exponent, " 1.235E+03" for (10, -2, 1234.5). An exponent of
// three digits turns every character into "*". Fixed notation switches to the exponent form with
// four exponent digits from 1e36 in magnitude.
//
// Values that cannot be written (infinities, NaN) come out as a row of "*", the same overflow
// sign the exponent form uses. Other negative decimals are treated as -2.
std::string FloatToText(int width, int decimals, double value);

}  // namespace stavik
