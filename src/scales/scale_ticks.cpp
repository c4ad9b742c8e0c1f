#include "scales/scale_ticks.h"

#include <cmath>

#include "scales/tick_datetime.h"
#include "scales/tick_numeric.h"

namespace stavik {

namespace {

// Labels longer than this are cut.
constexpr size_t kMaxLabelLength = 14;
// The decades a logarithmic pass walks at most (1e-100 .. 1e308 is about 410).
constexpr int kMaxDecades = 700;

bool Full(const ScaleTickPass& pass) {
  return pass.ticks.size() >= size_t(kMaxScaleTicks);
}

// The finished label of main tick number `k` (from 1) whose number text is `text`.
std::string FinishLabel(const ScaleTickSettings& s, std::string text, int k) {
  if (s.label_type == ftUserText) return UserTickTextItem(s.user_tick_text, k);
  return ApplyInscript(text, s.scale_inscript);
}

void LinearTicks(const ScaleTickSettings& s, ScaleTickPass& pass) {
  const double low = s.range_low;
  const double high = s.range_high;
  const LinearTickStep t = CalcScaleTicks(s.min_ticks, low, high);
  if (t.step == 0) return;
  const double e = high > low ? 1.0 : -1.0;
  const double width = std::fabs(high - low);
  const double end_tolerance = 0.001 * std::fabs(t.step);
  const int decimals = AutoDecPlaces(s.dec_places, high, low);

  // Short ticks first, so that the main marks are drawn over them.
  if (s.short_ticks) {
    const double short_step = t.step / t.short_intervals;
    const double start = t.first - t.step;
    double previous = start - short_step;
    for (int j = 0, count = 0; count < kMaxScaleTicks; ++j) {
      const double v = start + j * short_step;
      if (e * (v - high) > end_tolerance) break;
      // Values so large that a step is lost in rounding would repeat one tick.
      if (v == previous) break;
      previous = v;
      if (e * v < e * low) continue;
      pass.ticks.push_back({v, false, true, {}, {}});
      ++count;
    }
  }
  // The main ticks have a budget of their own, so that an axis with too many short ticks still
  // gets its labels.
  for (int k = 0; k < kMaxScaleTicks; ++k) {
    double v = t.first + k * t.step;
    if (e * (v - high) > end_tolerance) break;
    if (k > 0 && v == pass.ticks.back().value) break;
    ScaleTick tick{v, true, s.vertical || !s.short_ticks, {}, {}};
    if (s.label_type != ftNoFigs) {
      std::string text;
      if (std::fabs(v / (high - low)) < 1e-14) {
        v = 0;
        text = width <= 100000 ? TickNumberText(decimals, 0) : decimals != 0 ? "0.0" : "0";
      } else {
        text = TickNumberText(decimals, v);
      }
      if (text.size() > kMaxLabelLength) text.resize(kMaxLabelLength);
      if (s.dec_places == 0 && std::fabs(v - std::round(v)) > 1e-6) text.clear();
      tick.label = FinishLabel(s, std::move(text), k + 1);
    }
    pass.ticks.push_back(std::move(tick));
  }
}

// Removes trailing zeros and then a trailing point from a fixed-notation number.
void TrimZeros(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  if (text.find_first_of("eE") != std::string::npos) return;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
}

void LogarithmicTicks(const ScaleTickSettings& s, ScaleTickPass& pass) {
  const double lo = std::fmin(s.range_low, s.range_high);
  const double hi = std::fmax(s.range_low, s.range_high);
  const int decimals = AutoDecPlacesLog(s.dec_places, s.range_high, s.range_low);
  const double decades = std::log10(hi) - std::log10(lo);
  const double first_decade = std::pow(10.0, std::floor(std::log10(lo * kTickTolerance)));
  const bool many = s.min_ticks > decades + 0.5;
  static constexpr int kMantissas[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  pass.kind = ScaleTickKind::kLogarithmic;
  int labelled = 0;
  double decade = first_decade;
  for (int j = 0; j < kMaxDecades && !Full(pass); ++j) {
    for (int mantissa : kMantissas) {
      const bool labels = mantissa == 1 || mantissa == 2 || mantissa == 5;
      if (mantissa != 1 && !many) break;
      if (!labels && !s.short_ticks) continue;
      const double v = mantissa * decade;
      if (!(lo * kTickTolerance < v && v < hi / kTickTolerance)) continue;
      ScaleTick tick{v, labels, true, {}, {}};
      if (labels && s.label_type != ftNoFigs) {
        std::string text;
        if (decimals == -3) {
          // v is a power of ten of a checked range: its exponent is a small whole number.
          if (mantissa == 1) text = std::to_string(std::lround(std::log10(v)));
        } else {
          text = TickNumberText(decimals, v);
        }
        if (text.size() > kMaxLabelLength) text.resize(kMaxLabelLength);
        if (s.dec_places == -2) TrimZeros(text);
        tick.label = FinishLabel(s, std::move(text), labelled + 1);
      }
      if (labels) ++labelled;
      pass.ticks.push_back(std::move(tick));
    }
    decade *= 10;
    if (!(hi >= kTickTolerance * decade)) break;
  }
}

}  // namespace

ScaleTickPass ComputeScaleTicks(const ScaleTickSettings& s) {
  ScaleTickPass pass;
  if (s.label_type == ftDateTime) {
    AppendDateTimeTicks(s, pass);
    return pass;
  }
  const double low = s.range_low;
  const double high = s.range_high;
  if (!std::isfinite(low) || !std::isfinite(high) || !std::isfinite(high - low) || low == high) {
    return pass;
  }
  if (s.label_type == ftTime && AppendTimeTicks(s, pass)) return pass;
  if (s.logarithmic && low > 0 && high > 0 && std::fabs(std::log10(high) - std::log10(low)) >= 1) {
    LogarithmicTicks(s, pass);
    return pass;
  }
  LinearTicks(s, pass);
  return pass;
}

}  // namespace stavik
