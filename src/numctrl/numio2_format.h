#pragma once
// The eight number formats of the numeric input field: which texts each accepts while the user
// types, how a text is read as a value, and how a value is written back as text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numtext/separator.h"

namespace stavik {

enum TInFormat : std::uint8_t { itExp, itFloat, itFixPoint, itInt, itHex, itOct, itBin, itDynamic };
constexpr std::size_t EnumSize(TInFormat) {
  return itDynamic + 1;
}

// The settings of a field that decide what its text means.
struct NumIO2Format {
  TInFormat format = itFloat;
  TDecPSep separator = dsBoth;
  int fix_point_places = 2;  // itFixPoint: digits after the separator; itFloat: digits written
};

// True when `text` is acceptable for the format while it is being typed: "-" and "1." are
// fine for itFloat, "1E" is not for itExp, and itFixPoint needs exactly `fix_point_places`
// characters after its first separator. An empty text never fits (the caller decides whether
// an empty field is allowed).
bool NumIO2TextFits(std::string_view text, const NumIO2Format& format);

// The value of a text. Texts that are no number read as 0. Decimal integers beyond the 32-bit
// range read as the nearest 32-bit value; hexadecimal, octal and binary digits wrap around 32
// bits, so "FFFFFFFF" is -1.
double NumIO2TextValue(std::string_view text, TInFormat format);

// True when NumIO2TextValue gives the number `text` shows: false for a text without digits
// (empty, a lone sign, prefix or point), for decimal integers beyond the 32-bit range and for
// numbers beyond the range of a double.
bool NumIO2ValueMatchesText(std::string_view text, TInFormat format);

// The text of a value: " 1.235E+03" (itExp), "1.00" (itFloat, itFixPoint with two places),
// "-3" (itInt, itDynamic, rounded half to even), "FFFFFFFF" (itHex of -1). Where the separator
// mode accepts only a comma the decimal point is written as ",", so the text stays editable.
std::string NumIO2ValueText(double value, const NumIO2Format& format);

// The decimal separator a writer uses under `mode`: "," when only a comma is accepted, else ".".
char WrittenDecimalSeparator(TDecPSep mode);

}  // namespace stavik
