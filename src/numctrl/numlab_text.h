#pragma once
// The text a numeric label writes for its value, by display type, before the label's
// OnBeforeDisplay handler and its width check see it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/enum_names.h"

namespace stavik {

enum TDisplay : std::uint8_t {
  dtFloat,      // general format: fixed, or scientific for large and tiny values
  dtFixP,       // fixed notation with Precision decimals
  dtExp,        // scientific notation, "1.2346E+003"
  dtHex,        // the last Precision hexadecimal digits (at most 8)
  dtZeroInt,    // a 32-bit integer zero-padded to Precision digits
  dtInt,        // a 64-bit integer
  dtDateTime,   // a date-time written with DTFormat
  dtState,      // StateText instead of the value
  dtBin,        // the last Precision binary digits (at most 32)
  dtOct,        // the last Precision octal digits (at most 12)
  dtDeg,        // degrees
  dtDegMin,     // degrees and minutes
  dtDegMinSec,  // degrees, minutes and seconds
  dtEEng,       // metric prefix: "4.70k"
  dtEEngNoDP,   // metric prefix in place of the point: "4k70"
};
constexpr std::size_t EnumSize(TDisplay) {
  return dtEEngNoDP + 1;
}

inline constexpr EnumNames<TDisplay> kDisplayTypeNames({
    {dtFloat, "dtFloat"},
    {dtFixP, "dtFixP"},
    {dtExp, "dtExp"},
    {dtHex, "dtHex"},
    {dtZeroInt, "dtZeroInt"},
    {dtInt, "dtInt"},
    {dtDateTime, "dtDateTime"},
    {dtState, "dtState"},
    {dtBin, "dtBin"},
    {dtOct, "dtOct"},
    {dtDeg, "dtDeg"},
    {dtDegMin, "dtDegMin"},
    {dtDegMinSec, "dtDegMinSec"},
    {dtEEng, "dtEEng"},
    {dtEEngNoDP, "dtEEngNoDP"},
});

struct NumLabTextSettings {
  TDisplay display_type = dtFixP;
  int precision = 2;  // 0 .. 15
  bool comma = false;
  bool force_plus_sign = false;
  std::string_view dt_format = "mmm-dd, yyyy";
  std::string_view state_text = "undefined";
  std::string_view overflow_indicator = "*********";
};

// The value written by `settings.display_type`. Numbers get "," or "." as their decimal point
// as `comma` asks and, with `force_plus_sign`, a "+" when the value is above zero; hexadecimal,
// binary, date-time and state texts are left as written. A value the type cannot write (out of
// its range, not finite, no valid date) gives the overflow indicator, which is not touched
// further.
std::string NumLabValueText(double value, const NumLabTextSettings& settings);

// Whether a text fits the label's box.
using NumLabTextFits = std::function<bool(const std::string& text)>;

// The fixed-point text of `settings` (dtFixP with Precision decimals) where it fits and shows at
// least three significant digits (or the value is 0). A smaller value is written in the general
// format, in exponent form below 0.00001, with as many significant digits as fit from
// max(Precision, 3) down to 3; a wider one with fewer decimals, then in exponent form with as
// many significant digits as fit. What fits nowhere, or is no finite number, gives the overflow
// indicator.
std::string NumLabFittedText(double value, const NumLabTextSettings& settings,
                             const NumLabTextFits& fits);

}  // namespace stavik
