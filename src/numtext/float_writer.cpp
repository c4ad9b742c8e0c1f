#include "numtext/float_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "numtext/decimal_digits.h"

namespace stavik {

namespace {

// From here on fixed notation gives way to the exponent form.
constexpr double kFixedNotationLimit = 1e36;

// Guards against absurd arguments: no sensible caller pads or writes decimals beyond these, and a
// width of two billion must not allocate two gigabytes. The decimal limit leaves room for
// engineering texts of the smallest doubles (about 330 decimals).
constexpr int kMaxWidth = 1000;
constexpr int kMaxDecimals = 400;

std::string PadLeft(std::string text, int width) {
  width = std::min(width, kMaxWidth);
  if (width > static_cast<int>(text.size())) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

// The exponent form before shortening: sign character, d.ddd, "E", exponent sign, four digits,
// padded to the field width w.
std::string LongExponentText(int field_width, double value) {
  const int significant = field_width < 10 ? 2 : std::min(field_width - 8, 18);
  if (!std::isfinite(value)) {
    return std::string(static_cast<std::size_t>(std::max(field_width, significant + 8)), '*');
  }
  const DecimalDigits number = RoundToSignificant(ShortestDigits(std::fabs(value)), significant);
  std::string text(1, value < 0 ? '-' : ' ');
  text += number.digits[0];
  text += '.';
  text.append(number.digits, 1);
  text += 'E';
  text += number.exponent < 0 ? '-' : '+';
  const int exponent = std::abs(number.exponent);
  text += static_cast<char>('0' + exponent / 1000 % 10);
  text += static_cast<char>('0' + exponent / 100 % 10);
  text += static_cast<char>('0' + exponent / 10 % 10);
  text += static_cast<char>('0' + exponent % 10);
  return PadLeft(std::move(text), field_width);
}

// Drops the two leading exponent digits; when they are not "00" the exponent does not fit in
// two digits and the whole field becomes asterisks.
std::string ShortenExponent(std::string text) {
  const std::size_t digits = text.size() - 4;
  const bool fits = text.compare(digits, 2, "00") == 0;
  text.erase(digits, 2);
  if (!fits) std::fill(text.begin(), text.end(), '*');
  return text;
}

}  // namespace

std::string FloatToText(int width, int decimals, double value) {
  width = std::clamp(width, -kMaxWidth, kMaxWidth);
  const int field_width = std::abs(width) + 2;
  if (decimals < 0) return ShortenExponent(LongExponentText(field_width, value));
  if (!(std::fabs(value) < kFixedNotationLimit)) return LongExponentText(field_width, value);
  std::string text = FixedPointText(std::fabs(value), std::min(decimals, kMaxDecimals));
  if (value < 0) text.insert(0, 1, '-');
  return PadLeft(std::move(text), width);
}

}  // namespace stavik
