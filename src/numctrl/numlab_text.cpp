#include "numctrl/numlab_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "numctrl/numlab_datetime.h"
#include "numtext/decimal_digits.h"
#include "numtext/degree_text.h"
#include "numtext/digit_writers.h"
#include "numtext/engineering_text.h"
#include "numtext/float_writer.h"

namespace stavik {

namespace {

// Values below this magnitude are written in scientific notation by the general format.
constexpr int kSmallestFixedExponent = -5;

// Nearest integer, ties to even, like the platform run-time's rounding.
double Rounded(double value) {
  return std::nearbyint(value);
}

// The digit writers take the lowest 32 bits: values from the most negative signed to the
// largest unsigned 32-bit number wrap into that range; anything else cannot be written.
std::optional<std::int32_t> As32Bits(double value) {
  if (!(value >= -2147483648.0 && value <= 4294967295.0)) return std::nullopt;
  const auto wide = static_cast<std::int64_t>(Rounded(value));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide & 0xFFFFFFFF));
}

// Exactly `count` digits; count 0 gives an empty text.
template <class Writer>
std::optional<std::string> LowDigits(double value, int count, int writer_limit, Writer writer) {
  const std::optional<std::int32_t> bits = As32Bits(value);
  if (!bits) return std::nullopt;
  if (count <= 0) return std::string();
  std::string digits = writer(*bits, std::min(count, writer_limit));
  // Octal has eleven digits of 32 bits; a twelfth one is a leading zero.
  if (static_cast<int>(digits.size()) < count) {
    digits.insert(0, static_cast<std::size_t>(count) - digits.size(), '0');
  }
  return digits;
}

std::string SignOf(double value) {
  return value < 0 ? "-" : "";
}

// "d.ddd" from the significant digits, without the point when there is one digit only.
std::string Mantissa(const std::string& digits) {
  std::string text(1, digits[0]);
  if (digits.size() > 1) text += '.' + digits.substr(1);
  return text;
}

std::string StripTrailingZeros(std::string text) {
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string GeneralText(double value, int precision) {
  if (value == 0) return "0";
  const int significant = std::max(precision, 1);
  const DecimalDigits number = RoundToSignificant(ShortestDigits(std::fabs(value)), significant);
  const int e = number.exponent;
  if (e >= significant || e < kSmallestFixedExponent) {
    std::string text = StripTrailingZeros(Mantissa(number.digits)) + 'E';
    if (e < 0) text += '-';
    return SignOf(value) + text + std::to_string(std::abs(e));
  }
  std::string text;
  if (e < 0) {
    text = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + number.digits;
  } else {
    // The digits cover the whole integer part since e < significant.
    text = number.digits.substr(0, static_cast<std::size_t>(e) + 1) + '.' +
           number.digits.substr(static_cast<std::size_t>(e) + 1);
  }
  return SignOf(value) + StripTrailingZeros(text);
}

std::string ExponentText(double value, int precision) {
  const DecimalDigits number =
      RoundToSignificant(ShortestDigits(std::fabs(value)), std::max(precision, 1));
  const int e = value == 0 ? 0 : number.exponent;
  std::string exponent = std::to_string(std::abs(e));
  if (exponent.size() < 3) exponent.insert(0, 3 - exponent.size(), '0');
  return SignOf(value) + Mantissa(number.digits) + 'E' + (e < 0 ? '-' : '+') + exponent;
}

std::optional<std::string> ZeroPaddedText(double value, int precision) {
  if (!(value >= -2147483648.0 && value <= 2147483647.0)) return std::nullopt;
  const auto integer = static_cast<std::int64_t>(Rounded(value));
  std::string digits = std::to_string(std::llabs(integer));
  if (static_cast<int>(digits.size()) < precision) {
    digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
  }
  return (integer < 0 ? "-" : "") + digits;
}

std::optional<std::string> IntegerText(double value) {
  const double rounded = Rounded(value);
  // 2^63 itself is already outside; -2^63 is the smallest 64-bit integer.
  if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) {
    return std::nullopt;
  }
  return std::to_string(static_cast<std::int64_t>(rounded));
}

// Rounded to zero, a negative value shows zero without a sign ("-0.00000" reads as a number
// below zero).
std::string FixedText(double value, int decimals) {
  std::string text = FloatToText(1, decimals, value);
  if (!text.empty() && text[0] == '-' && text.find_first_of("123456789") == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

// The significant digits a fixed-point text shows: from its first non-zero digit on.
int ShownSignificantDigits(const std::string& text) {
  const std::size_t first = text.find_first_of("123456789");
  if (first == std::string::npos) return 0;
  return int(std::count_if(text.begin() + std::ptrdiff_t(first), text.end(),
                           [](char c) { return c >= '0' && c <= '9'; }));
}

std::optional<std::string> NotEmpty(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// The bare text of the value; nothing when the type cannot write it.
std::optional<std::string> WrittenValue(double value, const NumLabTextSettings& s) {
  const int p = s.precision;
  switch (s.display_type) {
    case dtState:
      return std::string(s.state_text);
    case dtDateTime:
      return FormatDateTimePattern(s.dt_format, value);
    default:
      break;
  }
  if (!std::isfinite(value)) return std::nullopt;
  switch (s.display_type) {
    case dtFloat:
      return GeneralText(value, p);
    case dtFixP:
      return FixedText(value, p);
    case dtExp:
      return ExponentText(value, p);
    case dtHex:
      return LowDigits(value, std::min(p, 8), 8, IntToHexDigits);
    case dtZeroInt:
      return ZeroPaddedText(value, p);
    case dtInt:
      return IntegerText(value);
    case dtBin:
      return LowDigits(value, std::min(p, 32), 32, IntToBinDigits);
    case dtOct:
      return LowDigits(value, std::min(p, 12), 11, IntToOctDigits);
    case dtDeg:
      return NotEmpty(DegreeText(0, p, value));
    case dtDegMin:
      return NotEmpty(DegreeText(1, p, value));
    case dtDegMinSec:
      return NotEmpty(DegreeText(2, p, value));
    case dtEEng:
      return NotEmpty(EngineeringText(p, value));
    case dtEEngNoDP:
      return NotEmpty(EngineeringText(-p, value));
    default:
      return std::nullopt;  // a type value outside the enumeration
  }
}

// Digit patterns and texts that are no numbers keep their characters as they are.
bool IsDecimalNumberType(TDisplay type) {
  return type != dtHex && type != dtDateTime && type != dtState && type != dtBin;
}

}  // namespace

std::string NumLabValueText(double value, const NumLabTextSettings& settings) {
  std::optional<std::string> written = WrittenValue(value, settings);
  if (!written) return std::string(settings.overflow_indicator);
  std::string text = std::move(*written);
  if (IsDecimalNumberType(settings.display_type)) {
    if (settings.comma) {
      std::replace(text.begin(), text.end(), '.', ',');
    } else {
      std::replace(text.begin(), text.end(), ',', '.');
    }
    // An empty box (no digits asked for) stays empty.
    if (settings.force_plus_sign && value > 0 && !text.empty()) text.insert(0, 1, '+');
  }
  return text;
}

std::string NumLabFittedText(double value, const NumLabTextSettings& settings,
                             const NumLabTextFits& fits) {
  if (!std::isfinite(value)) return std::string(settings.overflow_indicator);
  NumLabTextSettings s = settings;
  s.display_type = dtFixP;
  const std::string fixed = NumLabValueText(value, s);
  if (fits(fixed) && (value == 0 || ShownSignificantDigits(fixed) >= 3)) return fixed;
  constexpr int kFewestSmallDigits = 3;
  s.display_type = dtFloat;
  if (ShownSignificantDigits(fixed) < kFewestSmallDigits && std::fabs(value) < 1) {
    for (int digits = std::max(settings.precision, kFewestSmallDigits);
         digits >= kFewestSmallDigits; --digits) {
      s.precision = digits;
      std::string text = NumLabValueText(value, s);
      if (fits(text)) return text;
    }
    return std::string(settings.overflow_indicator);
  }
  s.display_type = dtFixP;
  for (int decimals = settings.precision - 1; decimals >= 0; --decimals) {
    s.precision = decimals;
    std::string text = NumLabValueText(value, s);
    if (fits(text)) return text;
  }
  s.display_type = dtFloat;
  for (int digits = 15; digits >= 1; --digits) {
    s.precision = digits;
    std::string text = NumLabValueText(value, s);
    if (fits(text)) return text;
  }
  return std::string(settings.overflow_indicator);
}

}  // namespace stavik
