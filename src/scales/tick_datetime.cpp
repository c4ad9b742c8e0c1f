/*
 * Builds the ticks of time axes, whose values are seconds, and of date/time axes, whose values are
 * day numbers with the time of day as the fraction; it also builds their label texts and converts
 * between day numbers and calendar dates. AppendTimeTicks picks a step from a fixed table and
 * walks candidates in short steps. AppendDateTimeTicks checks the range, picks a level from the
 * days per tick interval and hands over to SubDayTicks, DayTicks, MonthTicks or YearTicks. These
 * all add ticks through one DateTickWriter, which caps the pass at kMaxScaleTicks, marks every
 * tick recorded, keeps labels only on main ticks and remembers the date lines it wrote, so one
 * writer serves one pass.
 */
#include "scales/tick_datetime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "numtext/month_names.h"
#include "scales/tick_numeric.h"

namespace stavik {

namespace {

constexpr double kMsPerDay = 86400000.0;
// Day 0 of the day numbers is 30 December 1899, 25569 days before 1 January 1970.
constexpr long long kUnixEpochDayNumber = 25569;
// A tick this far beyond the end of a date/time range ends the pass.
constexpr double kDateEndTolerance = 1e-8;
// Day numbers carry rounding errors of their own: a range that is one hour long to the eye may
// be a hair shorter. Step choices allow for that much.
constexpr double kStepTolerance = 1 + 1e-9;
// A tick this far before the start of a date/time range still counts as on it.
constexpr double kDateStartTolerance = 1e-9;

std::string TwoDigits(long long value) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", value);
  return buffer;
}

// Day number and milliseconds of the day, the time rounded to whole milliseconds: a tick a
// rounding error before midnight belongs to the next day.
struct DayTime {
  long long day = 0;
  long long ms = 0;  // 0 .. 86399999
};

// The rounding carries over: 1.9999999999 gives day 2 at 0 ms. Because the floor goes down for
// negative values, -0.25 gives day -1 at 64800000 ms, that is 18:00.
DayTime SplitDayTime(double value) {
  double day = std::floor(value);
  double ms = std::round((value - day) * kMsPerDay);
  if (ms >= kMsPerDay) {
    day += 1;
    ms = 0;
  }
  // Callers pass values of checked ranges (days -693593 .. 3000000).
  return {static_cast<long long>(day), static_cast<long long>(ms)};
}

// --- Time axes ------------------------------------------------------------------------------

struct TimeStep {
  double seconds;
  int short_intervals;
};

// Steps are in ascending order, each with the number of short intervals it splits into: 30 seconds
// splits into 6 intervals of 5 seconds.
constexpr std::array<TimeStep, 28> kTimeSteps = {{
    {0.001, 5}, {0.002, 4}, {0.005, 5}, {0.01, 5},  {0.02, 4},  {0.05, 5},  {0.1, 5},
    {0.2, 4},   {0.5, 5},   {1, 5},     {2, 4},     {5, 5},     {10, 5},    {20, 4},
    {30, 6},    {60, 6},    {120, 6},   {180, 6},   {300, 5},   {600, 5},   {1200, 6},
    {1800, 6},  {3600, 6},  {7200, 4},  {14400, 4}, {21600, 6}, {43200, 6}, {86400, 6},
}};

// Entries up to this index (0-based) are below one second and show milliseconds.
constexpr size_t kLastMillisecondStep = 8;

// --- Date/time axes -------------------------------------------------------------------------

enum class DateLevel { kHundredths, kSeconds, kMinutes, kHours, kDays, kMonths, kYears };

struct SubDayTable {
  double units_per_day;
  std::array<int, 6> steps;
  std::array<int, 6> short_steps;
};

// kHundredths and any other level fall to the last table; only the four sub-day levels come here.
const SubDayTable& SubDayTableOf(DateLevel level) {
  static const SubDayTable hours{24, {1, 2, 3, 6, 8, 12}, {1, 1, 1, 2, 2, 3}};
  static const SubDayTable minutes{1440, {1, 2, 5, 10, 20, 30}, {1, 1, 1, 2, 5, 10}};
  static const SubDayTable seconds{86400, {1, 2, 5, 10, 20, 30}, {1, 1, 1, 2, 5, 10}};
  static const SubDayTable hundredths{8640000, {1, 2, 5, 10, 20, 50}, {1, 1, 1, 5, 10, 10}};
  switch (level) {
    case DateLevel::kHours:
      return hours;
    case DateLevel::kMinutes:
      return minutes;
    case DateLevel::kSeconds:
      return seconds;
    default:
      return hundredths;
  }
}

// The time of day of a sub-day tick in the settings' clock format.
std::string TimeOfDayText(const TDTLabel& format, DateLevel level, long long ms_of_day) {
  const long long hour = ms_of_day / 3600000;
  const long long minute = ms_of_day / 60000 % 60;
  const long long second = ms_of_day / 1000 % 60;
  const long long ms = ms_of_day % 1000;
  const std::string sep(1, format.GetTimeSeparator());
  std::string zz = TwoDigits(ms);
  std::string text;
  // At the seconds level, with ':' as separator, 14:05:30 becomes 14h05:30 in tfHHhMM, 2:05.30pm
  // in tfAMPM and 14:05:30 otherwise. The default form keeps the minutes even at the hours level.
  switch (format.GetTimeFormat()) {
    case tfHHhMM:
      text = std::to_string(hour) + "h";
      if (level == DateLevel::kHours) return text;
      text += TwoDigits(minute);
      if (level == DateLevel::kMinutes) return text;
      text += sep + TwoDigits(second);
      if (level == DateLevel::kHundredths) text += "." + zz;
      return text;
    case tfAMPM: {
      const long long h12 = hour % 12 == 0 ? 12 : hour % 12;
      const char* half = hour < 12 ? "am" : "pm";
      text = std::to_string(h12);
      if (level != DateLevel::kHours) {
        text += sep + TwoDigits(minute);
        if (level != DateLevel::kMinutes) text += "." + TwoDigits(second);
        if (level == DateLevel::kHundredths) text += "." + zz;
      }
      return text + half;
    }
    default:
      text = TwoDigits(hour) + sep + TwoDigits(minute);
      if (level == DateLevel::kHours || level == DateLevel::kMinutes) return text;
      text += sep + TwoDigits(second);
      if (level == DateLevel::kHundredths) text += "." + zz;
      return text;
  }
}

// Collects the ticks of a date/time pass; every tick is recorded once.
class DateTickWriter {
 public:
  // The writer keeps references to the format and the pass, so it must not outlive either.
  DateTickWriter(const TDTLabel& format, ScaleTickPass& pass) : format_(format), pass_(pass) {}

  bool Full() const { return pass_.ticks.size() >= size_t(kMaxScaleTicks); }

  void Add(double value, bool main, std::string label, std::string date_line = {}) {
    ScaleTick tick;
    tick.value = value;
    tick.main = main;
    tick.recorded = true;
    if (main) {
      tick.label = std::move(label);
      tick.date_line = std::move(date_line);
    }
    pass_.ticks.push_back(std::move(tick));
  }

  // The date line of a labelled sub-day tick, as DateForTime asks.
  std::string DateLineFor(long long day) {
    // dtOnePerDay compares only the day of the month with that of the last date line.
    const CivilDate date = CivilFromDayNumber(day);
    bool wanted = false;
    switch (format_.GetDateForTime()) {
      case dtNone:
        break;
      case dtOnePerChart:
        wanted = !date_line_written_;
        break;
      case dtOnePerDay:
        wanted = !date_line_written_ || date.day != last_date_line_day_;
        break;
      case dtAllTicks:
        wanted = true;
        break;
    }
    if (!wanted) return {};
    date_line_written_ = true;
    last_date_line_day_ = date.day;
    // The date line is the date text of the tick's day with default DateParts.
    return DateTickText(format_, double(day), DateParts{});
  }

 private:
  const TDTLabel& format_;
  ScaleTickPass& pass_;
  bool date_line_written_ = false;
  int last_date_line_day_ = 0;
};

// Uses the largest table step not above r in the level's units; below the smallest step, the
// smallest is used. On the hours level with r 0.26 days, 24 * 0.26 = 6.24 picks 6 hours: a step of
// 0.25 days with short steps of 2 hours.
void SubDayTicks(const TDTLabel& format, DateLevel level, double low, double high, double r,
                 bool short_ticks, DateTickWriter& out) {
  const SubDayTable& table = SubDayTableOf(level);
  const double u = table.units_per_day;
  const double wanted = u * r * kStepTolerance;
  size_t index = 0;
  for (size_t i = 0; i < table.steps.size(); ++i) {
    if (table.steps[i] <= wanted) index = i;
  }
  const double step = table.steps[index] / u;
  const double short_step = table.short_steps[index] / u;

  const double day0 = std::floor(low);
  // The first main tick is the first step boundary of low's day at or after low. The 1e-9 keeps a
  // low that sits on a boundary, but for rounding, from moving a whole step on.
  const double k = std::ceil((low - day0) / step - 1e-9);
  double start = day0 + k * step;
  double advance = step;
  if (short_ticks) {
    // With short ticks the walk starts at most 10 short steps earlier, at or before low, so the
    // short ticks between low and the first main tick are drawn too.
    for (int i = 0; i < 10 && start > low; ++i) start -= short_step;
    advance = short_step;
  }
  for (int j = 0; !out.Full(); ++j) {
    const double v = start + j * advance;
    if (v - high >= kDateEndTolerance) break;
    if (v < low - kDateStartTolerance) continue;
    const double ratio = v / step;
    // Every table step divides a day, so main ticks lie on whole multiples of the step; the 0.1
    // margin absorbs rounding in v.
    const bool main = !short_ticks || std::fabs(ratio - std::round(ratio)) <= 0.1;
    if (!main) {
      out.Add(v, false, {});
      continue;
    }
    const DayTime dt = SplitDayTime(v);
    out.Add(v, true, TimeOfDayText(format, level, dt.ms), out.DateLineFor(dt.day));
  }
}

// Gives a remainder in [0, b) for positive b: FlooredMod(-3, 7) is 4, where fmod gives -3.
double FlooredMod(double a, double b) {
  const double m = std::fmod(a, b);
  return m < 0 ? m + b : m;
}

// Steps count from 1 January of low's year, never after low, so first is at or before low.
// Example: low 10.5 days after 1 January with a step of 7 gives first on day 7, which is skipped.
// Short ticks then fall daily from day 11, and day 14 is the first main tick.
void DayTicks(const TDTLabel& format, double low, double high, double r, bool short_ticks,
              DateTickWriter& out) {
  static constexpr std::array<int, 6> kSteps = {1, 2, 3, 7, 14, 28};
  int step = 1;
  for (int s : kSteps) {
    if (s <= r * kStepTolerance) step = s;
  }
  const int short_step = step <= 7 ? 1 : 7;
  const CivilDate low_date = CivilFromDayNumber(SplitDayTime(low).day);
  const double jan1 = double(DayNumberFromCivil(low_date.year, 1, 1));
  const double first = jan1 + step * std::trunc((low - jan1) / step);
  const double first_phase = FlooredMod(std::round(first), step);
  const int advance = short_ticks ? short_step : step;
  for (int j = 0; !out.Full(); ++j) {
    const double v = first + double(j) * advance;
    if (v - high >= kDateEndTolerance) break;
    if (v < low - kDateStartTolerance) continue;
    const bool main = !short_ticks || FlooredMod(std::round(v), step) == first_phase;
    out.Add(v, main, main ? DateTickText(format, v, DateParts{}) : std::string());
  }
}

void MonthTicks(const TDTLabel& format, double low, double high, int min_ticks, bool short_ticks,
                DateTickWriter& out) {
  static constexpr std::array<int, 5> kSteps = {1, 2, 3, 4, 6};
  // Months per tick interval, at an average month of 30.4375 days.
  const double a = (high - low) / 30.4375 / min_ticks;
  int step = 1;
  for (int s : kSteps) {
    if (s <= a * kStepTolerance) step = s;
  }
  const CivilDate low_date = CivilFromDayNumber(SplitDayTime(low).day);
  long long year = low_date.year;
  int month = low_date.month;
  auto next_month = [&](int count) {
    month += count;
    while (month > 12) {
      month -= 12;
      ++year;
    }
  };
  // Without short ticks, steps of more than one month first move to a month after low's whose
  // number is 1 modulo the step. For a step of 3, that is one of January, April, July and October.
  if (step > 1 && !short_ticks) {
    do {
      next_month(1);
    } while (month % step != 1);
  }
  while (!out.Full()) {
    const double v = double(DayNumberFromCivil(year, month, 1));
    if (v - high >= kDateEndTolerance) break;
    if (v >= low - kDateStartTolerance) {
      // With short ticks every month gets a tick, and those numbered 1 modulo the step are main.
      const bool main = !short_ticks || step == 1 || month % step == 1;
      out.Add(v, main,
              main ? DateTickText(format, v, DateParts{false, true, true}) : std::string());
    }
    next_month(short_ticks ? 1 : step);
  }
}

void YearTicks(const TDTLabel& format, double low, double high, int min_ticks, bool short_ticks,
               DateTickWriter& out) {
  // Years per tick interval, at least one; its power of ten is rounded down to a step of 1, 2 or 5
  // times that power. Example: 120 years with MinTicks 4 give a = 30, lg 1.477, f 3 and a step of
  // 20.
  const double a = std::max(1.0, (high - low) / 365.25 / min_ticks);
  const double lg = std::log10(a);  // 0 .. about 4 for the checked ranges
  const double k = std::trunc(lg);
  const double f = std::pow(10.0, lg - k);
  const int multiplier = f >= 5 ? 5 : f >= 2 ? 2 : 1;
  const long long step = multiplier * static_cast<long long>(std::pow(10.0, k) + 0.5);
  long long distance = step;
  // Short ticks split a step of 1 or 2 times a power into halves, and one of 5 times a power into
  // fifths: 20 gives 10 and 50 gives 10.
  if (short_ticks && step != 1) {
    distance = multiplier == 5 ? std::llround(step / 5.0) : std::llround(step / 2.0);
  }
  const CivilDate low_date = CivilFromDayNumber(SplitDayTime(low).day);
  // The first year is low's year rounded up to a multiple of the distance, one distance later if 1
  // January of that year lies before low. With distance 10, mid-1987 gives 1990 and mid-1990 gives
  // 2000.
  long long year = (low_date.year + distance - 1) / distance * distance;
  if (year == low_date.year && low > double(DayNumberFromCivil(year, 1, 1))) year += distance;
  for (; year <= 9999 && !out.Full(); year += distance) {
    const double v = double(DayNumberFromCivil(year, 1, 1));
    if (v - high >= kDateEndTolerance) break;
    const bool main = !short_ticks || year % step == 0;
    std::string label;
    if (main) {
      switch (format.GetYearLength()) {
        case ylNone:
          break;
        case ylYY:
          label = TwoDigits(year % 100);
          break;
        case ylYYYY:
          label = std::to_string(year);
          break;
      }
    }
    out.Add(v, main, std::move(label));
  }
}

}  // namespace

// Hours are not wrapped at 24 and are padded to two digits: -3725.5 seconds with milliseconds
// gives -01:02:05.500. 90000 seconds gives 25:00:00 after a leading space, which takes the sign's
// place for values that are not negative.
std::string TimeTickText(bool milliseconds, double seconds) {
  if (!std::isfinite(seconds)) return "*";
  const double unit = milliseconds ? 1000.0 : 1.0;
  const double total = std::round(std::fabs(seconds) * unit);
  const double per_hour = 3600 * unit;
  const double rest = std::fmod(total, per_hour);
  const double hours = (total - rest) / per_hour;
  // rest < 3600 * 1000: small enough for any integer.
  const long long rest_units = static_cast<long long>(rest);
  const long long whole_seconds = rest_units / static_cast<long long>(unit);
  // A finite double may need over 300 digits of hours, which this buffer holds.
  char hour_text[400];
  std::snprintf(hour_text, sizeof hour_text, "%02.0f", hours);
  // The sign follows the rounded value, so -0.0004 seconds without milliseconds gives 00:00:00
  // with the leading space.
  std::string text = seconds < 0 && total > 0 ? "-" : " ";
  text += hour_text;
  // Appended piece by piece: GCC 12 at -O3 misreads "literal" + string as overlapping copies.
  text += ':';
  text += TwoDigits(whole_seconds / 60);
  text += ':';
  text += TwoDigits(whole_seconds % 60);
  if (milliseconds) {
    char ms_text[8];
    std::snprintf(ms_text, sizeof ms_text, ".%03lld", rest_units % 1000);
    text += ms_text;
  }
  return text;
}

std::string DateTickText(const TDTLabel& format, double day_number, DateParts parts) {
  // Non-finite day numbers and those beyond a billion give an empty text.
  if (!std::isfinite(day_number) || std::fabs(day_number) > 1e9) return {};
  const CivilDate date = CivilFromDayNumber(SplitDayTime(day_number).day);
  std::string day = parts.day ? TwoDigits(date.day) : std::string();
  std::string month;
  if (parts.month)
    month = format.GetMonthName() ? ShortMonthName(date.month) : TwoDigits(date.month);
  std::string year;
  if (parts.year) {
    char buffer[24];
    if (format.GetYearLength() == ylYY) {
      // Adding 100 keeps negative years in 00 to 99: -5 gives 95.
      std::snprintf(buffer, sizeof buffer, "%02lld", (date.year % 100 + 100) % 100);
      year = buffer;
    } else if (format.GetYearLength() == ylYYYY) {
      std::snprintf(buffer, sizeof buffer, "%04lld", date.year);
      year = buffer;
    }
  }
  std::array<const std::string*, 3> order{&day, &month, &year};
  switch (format.GetDateOrder()) {
    case doMMDDYY:
      order = {&month, &day, &year};
      break;
    case doDDMMYY:
      break;
    case doYYMMDD:
      order = {&year, &month, &day};
      break;
  }
  std::string text;
  // Empty parts are skipped together with their separator, and a separator of '\0' joins the parts
  // directly.
  for (const std::string* part : order) {
    if (part->empty()) continue;
    if (!text.empty() && format.GetDateSeparator() != '\0') text += format.GetDateSeparator();
    text += *part;
  }
  return text;
}

// Howard Hinnant's days-from-civil algorithm and its inverse, shifted to day numbers.
CivilDate CivilFromDayNumber(long long day) {
  // Day 25569 gives z 719468, era 4, day of era 135080, year of era 369, day of the March-based
  // year 306 and mp 10, hence 1 January 1970.
  const long long z = day - kUnixEpochDayNumber + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  CivilDate date;
  date.day = int(doy - (153 * mp + 2) / 5 + 1);
  date.month = int(mp < 10 ? mp + 3 : mp - 9);
  date.year = yoe + era * 400 + (date.month <= 2 ? 1 : 0);
  return date;
}

long long DayNumberFromCivil(long long year, int month, int day) {
  // Years are counted from March, so January and February belong to the year before; (1970, 1, 1)
  // gives back 25569.
  year -= month <= 2 ? 1 : 0;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long yoe = year - era * 400;
  const long long mp = month > 2 ? month - 3 : month + 9;
  const long long doy = (153 * mp + 2) / 5 + day - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + kUnixEpochDayNumber;
}

bool AppendTimeTicks(const ScaleTickSettings& s, ScaleTickPass& pass) {
  const double low = s.range_low;
  const double high = s.range_high;
  // A false return adds no ticks and lets the caller fall back. This happens for MinTicks of 0 or
  // less, a non-finite or empty range, or an interval per tick outside 1 ms to under a day.
  if (s.min_ticks <= 0 || !std::isfinite(low) || !std::isfinite(high) || low == high) {
    return false;
  }
  const double raw = std::fabs(high - low) / s.min_ticks;
  if (!(raw >= 0.001) || raw >= 86400) return false;
  size_t index = 0;
  // Takes the largest step not above the interval: 0 to 100 seconds with MinTicks 3 gives 33.3 and
  // a step of 30 seconds with 6 short steps of 5.
  for (size_t i = kTimeSteps.size(); i-- > 0;) {
    if (kTimeSteps[i].seconds <= raw) {
      index = i;
      break;
    }
  }
  const double e = high > low ? 1.0 : -1.0;
  const double step = e * kTimeSteps[index].seconds;
  const double short_step = step / kTimeSteps[index].short_intervals;
  const double first = std::floor(low / step / kTickTolerance) * step;
  // The limits widen each end outward by the tolerance, in the direction of the axis.
  const double tolerance = 1 - kTickTolerance;
  const double low_limit = low - e * std::fabs(low) * tolerance;
  const double high_limit = high + e * std::fabs(high) * tolerance;
  const bool milliseconds = index <= kLastMillisecondStep;
  // The first candidate lies up to one step before low (on a backward axis a whole step), so
  // one step's worth of candidates more than the range holds reaches its end in either direction.
  const double candidates =
      std::trunc((high - low) / short_step) + 5 + kTimeSteps[index].short_intervals;
  pass.kind = ScaleTickKind::kTime;
  for (int m = 0; m <= candidates && pass.ticks.size() < size_t(kMaxScaleTicks); ++m) {
    const double v = first + m * short_step;
    if (e * v < e * low_limit || e * v > e * high_limit) continue;
    const double ratio = v / step;
    const bool main = std::fabs(ratio - std::round(ratio)) <= 0.01;
    // With short ticks, a short tick is added and recorded at every candidate, main ones included,
    // and the main mark and label follow it.
    if (s.short_ticks) pass.ticks.push_back({v, false, true, {}, {}});
    if (main) {
      // Vertical axes record every main tick, also where its short tick was recorded.
      pass.ticks.push_back(
          {v, true, s.vertical || !s.short_ticks, TimeTickText(milliseconds, v), {}});
    }
  }
  return true;
}

void AppendDateTimeTicks(const ScaleTickSettings& s, ScaleTickPass& pass) {
  pass.kind = ScaleTickKind::kDateTime;
  const double low = s.range_low;
  const double high = s.range_high;
  // The negated comparisons also send NaN ends to the invalid message.
  if (!(high >= low) || !(low >= -693593) || !(high <= 3000000)) {
    pass.message = ScaleMessage::kInvalidDateTime;
    return;
  }
  // Unit steps make no sense for dates: MinTicks 0 counts as one interval.
  const int n = std::max(1, s.min_ticks);
  const double r = (high - low) / n;
  DateLevel level;
  // 1.1574e-5 days is one second. Vertical axes go down to 1.1574074e-7 days, a hundredth of a
  // second, and give the message only below that.
  if (!s.vertical && r <= 1.1574e-5) {
    pass.message = ScaleMessage::kBelowOneSecond;
    return;
  }
  if (s.vertical && r <= 1.1574074e-7) {
    pass.message = ScaleMessage::kBelowOneSecond;
    return;
  }
  // The level follows the interval r in days: hundredths up to one second, seconds up to a minute
  // (0.00069444), minutes up to an hour (0.041667), hours up to a day, days up to 30, months up to
  // 366 and years beyond.
  if (r <= 1.1574e-5) {
    level = DateLevel::kHundredths;
  } else if (r <= 0.00069444) {
    level = DateLevel::kSeconds;
  } else if (r <= 0.041667) {
    level = DateLevel::kMinutes;
  } else if (r <= 1) {
    level = DateLevel::kHours;
  } else if (r <= 30) {
    level = DateLevel::kDays;
  } else if (r > 366) {
    level = DateLevel::kYears;
  } else {
    level = DateLevel::kMonths;
  }
  static const TDTLabel kDefaultFormat;
  const TDTLabel& format = s.date_format ? *s.date_format : kDefaultFormat;
  DateTickWriter out(format, pass);
  switch (level) {
    case DateLevel::kDays:
      DayTicks(format, low, high, r, s.short_ticks, out);
      break;
    case DateLevel::kMonths:
      MonthTicks(format, low, high, n, s.short_ticks, out);
      break;
    case DateLevel::kYears:
      YearTicks(format, low, high, n, s.short_ticks, out);
      break;
    default:
      SubDayTicks(format, level, low, high, r, s.short_ticks, out);
      break;
  }
}

}  // namespace stavik
