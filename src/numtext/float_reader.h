#pragma once
// Reading real numbers from text and checking typed text for being a number.

#include <string_view>

#include "numtext/separator.h"

namespace stavik {

// Every real number read from text is clamped to -MaxReal .. +MaxReal.
constexpr double MaxReal = 1.7e308;

// Exponent digits that would push the exponent's magnitude past this are not taken over.
constexpr int kMaxExponentMagnitude = 4200;

// Reads one number starting at the 1-based `position` and leaves `position` on the first
// character that is not part of it. Leading blanks are skipped; a sign alone, a dangling "E"
// ("1E", "2.5E+") or anything else that is no number reads as 0. A position below 1 starts at 1.
double ReadFloatText(std::string_view text, bool exponent_allowed, TDecPSep separator,
                     int& position);

// True when the whole text is one complete number (leading blanks allowed, nothing after it).
// An exponent beyond 4200 in magnitude makes the text invalid.
bool IsFloatText(std::string_view text, bool exponent_allowed, TDecPSep separator);

// True when the text is a fixed-point number, finished or still being typed: "-", ".", "-.",
// "1." and "1.5" pass; "1.2.3", "--1", "1e5", "" and blanks do not.
bool IsPartialFloatText(std::string_view text, TDecPSep separator);

}  // namespace stavik
