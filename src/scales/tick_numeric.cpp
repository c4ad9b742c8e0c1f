#include "scales/tick_numeric.h"

#include <cmath>

#include "numtext/float_writer.h"

namespace stavik {

namespace {

// log10 of 2 and 5 with the small margin that lets an exact quotient of 2 or 5 times a power of
// ten fall to the next smaller step.
const double kLog2Threshold = std::log10(2.0) + 1e-10;
const double kLog5Threshold = std::log10(5.0) + 1e-10;

}  // namespace

LinearTickStep CalcScaleTicks(int min_ticks, double low, double high) {
  LinearTickStep result;
  result.first = low;
  const double width = std::fabs(high - low);
  if (low == high || !std::isfinite(width) || !std::isfinite(low)) return result;
  const double e = low < high ? 1.0 : -1.0;

  if (min_ticks <= 0) {
    // One unit before low in the direction of the axis, so that a backward axis starting on a
    // whole number gets its first tick there too.
    result.step = e;
    result.first = std::trunc(low) - e;
    result.short_intervals = width <= 10 ? 5 : 1;
  } else {
    double g = std::log10(width / min_ticks);
    double h = g - std::trunc(g);
    if (std::fabs(h) < 1e-10 || std::fabs(h) > 0.9999999999) {
      g = std::round(g);
      h = 0;
    }
    if (g < 0 && h != 0) g -= 1;
    if (h < 0) h += 1;
    double mantissa = 5;
    result.short_intervals = 5;
    if (h < kLog2Threshold) {
      mantissa = 1;
    } else if (h < kLog5Threshold) {
      mantissa = 2;
      result.short_intervals = 4;
    }
    result.step = e * mantissa * std::pow(10.0, std::trunc(g));
    result.first = (std::trunc(low / result.step) - 1) * result.step;
  }
  // The first multiple of the step that is not more than 0.1 % of a step before low. Counting
  // whole steps (rather than adding) keeps the loop short even where the step is tiny against
  // the values; a step lost in rounding ends the search.
  const double tolerance = 0.001 * std::fabs(result.step);
  for (int k = 0; k < 4 && e * (low - result.first) > tolerance; ++k) {
    const double next = result.first + result.step;
    if (next == result.first) break;
    result.first = next;
  }
  return result;
}

int AutoDecPlaces(int dec_places, double high, double low) {
  if (dec_places != -2 && dec_places != -3) return dec_places;
  const double d = std::fabs(high - low);
  if (!(d < 1e6) || d <= 1e-4) return -1;
  if (d >= 100) return 0;
  // d lies in (1e-4, 100): the rounded value is a small whole number. nearbyint rounds half to
  // even in the default rounding mode.
  return 2 - static_cast<int>(std::nearbyint(std::log(d) / 2.5));
}

int AutoDecPlacesLog(int dec_places, double high, double low) {
  if (dec_places != -2) return dec_places;
  const double lo = std::fmin(low, high);
  const double hi = std::fmax(low, high);
  if (!(hi - lo < 1e6) || hi - lo <= 1e-4) return -1;
  if (lo >= 1) return 0;
  if (!(lo > 0)) return -1;
  // lo lies in (0, 1); below about 1e-300 the decimals could not be shown anyway.
  return 1 - static_cast<int>(std::nearbyint(std::fmax(std::log10(lo), -400.0)));
}

std::string TickNumberText(int decimals, double value) {
  if (decimals >= 0) return FloatToText(1, decimals, value);
  // Width 8 gives two significant digits: sign, digit, point, digit, E, sign, two digits.
  return FloatToText(8, -2, value);
}

std::string ApplyInscript(std::string_view number_text, std::string_view inscript) {
  if (number_text.empty()) return {};
  const size_t amp = inscript.find('&');
  if (amp == std::string_view::npos) {
    std::string text(inscript);
    text += number_text;
    return text;
  }
  std::string text(inscript.substr(0, amp));
  text += number_text;
  text += inscript.substr(amp + 1);
  return text;
}

std::string UserTickTextItem(std::string_view user_tick_text, int item) {
  int remaining = item - 1;
  size_t start = 0;
  for (size_t i = 0; i < user_tick_text.size() && remaining > 0; ++i) {
    if (user_tick_text[i] == '|') {
      --remaining;
      start = i + 1;
    }
  }
  const size_t end = user_tick_text.find('|', start);
  return std::string(user_tick_text.substr(
      start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

}  // namespace stavik
