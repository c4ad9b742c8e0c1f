#pragma once
// Date and time label settings, owned by a scale or a chart axis as its DateFormat. The owner
// decides what the settings mean when it writes its tick labels.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace stavik {

enum TTimeFormat : std::uint8_t { tfHHMMSS, tfHHhMM, tfAMPM };
enum TYearLength : std::uint8_t { ylNone, ylYY, ylYYYY };
enum TDateOrder : std::uint8_t { doMMDDYY, doDDMMYY, doYYMMDD };
enum TDateForTime : std::uint8_t { dtNone, dtOnePerChart, dtOnePerDay, dtAllTicks };
// The number of values of each, for the published names (scales/dt_label_settings.h).
constexpr std::size_t EnumSize(TTimeFormat) {
  return tfAMPM + 1;
}
constexpr std::size_t EnumSize(TYearLength) {
  return ylYYYY + 1;
}
constexpr std::size_t EnumSize(TDateOrder) {
  return doYYMMDD + 1;
}
constexpr std::size_t EnumSize(TDateForTime) {
  return dtAllTicks + 1;
}

class TDTLabel {
 public:
  TDTLabel() = default;
  // The change notification belongs to one owner, so a settings object is not copied; owners
  // copy the values with Assign.
  TDTLabel(const TDTLabel&) = delete;
  TDTLabel& operator=(const TDTLabel&) = delete;

  // Fired by every setter that takes effect (see the setters). Leave empty when nobody listens.
  std::function<void()> OnChange;

  TTimeFormat GetTimeFormat() const { return time_format_; }
  char GetDateSeparator() const { return date_separator_; }
  char GetTimeSeparator() const { return time_separator_; }
  TYearLength GetYearLength() const { return year_length_; }
  bool GetMonthName() const { return month_name_; }
  TDateOrder GetDateOrder() const { return date_order_; }
  TDateForTime GetDateForTime() const { return date_for_time_; }

  // These notify only when the value changes.
  void SetDateSeparator(char value);
  void SetTimeSeparator(char value);
  void SetYearLength(TYearLength value);
  void SetMonthName(bool value);
  void SetDateForTime(TDateForTime value);
  // These store and notify every time, even when the value is the same.
  void SetTimeFormat(TTimeFormat value);
  void SetDateOrder(TDateOrder value);

  // Copies the seven values of `source` through the setters, so that OnChange fires as each
  // setter decides. The notification itself is not copied.
  void Assign(const TDTLabel& source);

 private:
  void Changed();

  TTimeFormat time_format_ = tfHHMMSS;
  char date_separator_ = '-';
  char time_separator_ = ':';
  TYearLength year_length_ = ylYYYY;
  bool month_name_ = true;
  TDateOrder date_order_ = doDDMMYY;
  TDateForTime date_for_time_ = dtOnePerDay;
};

}  // namespace stavik
