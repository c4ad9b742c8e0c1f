#pragma once
// The tick engine: where the ticks of an axis lie and what text stands at each of them.
//
// ComputeScaleTicks is a pure function of the axis settings. It returns the ticks in the order
// in which an axis draws them, each with its mark length, its label text (and, on date/time
// axes, a date line below the time of day) and whether the pass records its value (the values
// that TScale::TickValue reports, which a chart uses for its grid). TScale draws these ticks;
// anything else that needs an axis's tick values or label texts can call the engine directly,
// without a control.
//
// Values that are no numbers never reach an integer conversion: a range with an end that is
// not finite, or whose width is not finite, gives no ticks. A pass never generates more than
// kMaxScaleTicks ticks (a linear pass as many main ticks and as many short ticks), so an axis
// of unit steps over a huge range cannot stall a paint.

#include <cstdint>
#include <string>
#include <vector>

#include "numtext/dt_label.h"
#include "scales/scale_types.h"

namespace stavik {

// The settings that decide the ticks; TScale fills them from its properties.
struct ScaleTickSettings {
  double range_low = 0;
  double range_high = 100;
  int min_ticks = 3;    // 0 asks for unit steps; otherwise 2 .. 10
  int dec_places = -2;  // 0 .. 12 fixed; -1 exponent form; -2 automatic; -3 automatic, decades
  bool logarithmic = false;
  TFigType label_type = ftNum;
  bool short_ticks = true;
  std::string user_tick_text;  // label texts separated by "|"
  std::string scale_inscript;  // "&" marks where the number goes
  // Date and time formats of ftDateTime labels; nullptr means the defaults.
  const TDTLabel* date_format = nullptr;
  // Vertical axes record their ticks differently and resolve date/time ranges down to
  // hundredths of a second.
  bool vertical = false;
};

// Which algorithm made the ticks of a pass.
enum class ScaleTickKind : std::uint8_t {
  kLinear,       // equal steps (also a logarithmic axis shorter than one decade)
  kLogarithmic,  // decades with 1, 2, 5 and unlabelled 3, 4, 6 .. 9
  kTime,         // clock times of values in seconds
  kDateTime,     // times of day, days, months or years of day numbers
};

// Why a date/time axis has no ticks.
enum class ScaleMessage : std::uint8_t {
  kNone,
  kInvalidDateTime,  // "invalid DateTime scale": decreasing, or beyond days -693593 .. 3000000
  kBelowOneSecond,   // "DateTime range is below 1 second"
};

struct ScaleTick {
  double value = 0;
  bool main = true;       // a main (long) mark, else a short one
  bool recorded = false;  // the pass records this value (TickValue)
  std::string label;      // empty: no label
  std::string date_line;  // date/time axes: the date written below (beside) the time
};

struct ScaleTickPass {
  ScaleTickKind kind = ScaleTickKind::kLinear;
  ScaleMessage message = ScaleMessage::kNone;
  std::vector<ScaleTick> ticks;  // drawing order
};

// No pass generates more ticks than this; more could not be told apart on any screen.
constexpr int kMaxScaleTicks = 20000;

ScaleTickPass ComputeScaleTicks(const ScaleTickSettings& settings);

}  // namespace stavik
