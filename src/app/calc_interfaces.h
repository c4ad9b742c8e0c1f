#pragma once
// The small surfaces the calculation handlers work through. The main window's real controls and
// charts stand behind them in the program; simple fakes stand behind them in the tests.

#include <string>

namespace stavik {

// An input field: its number and the text it was read from.
class NumberSource {
 public:
  virtual ~NumberSource() = default;
  virtual double Value() const = 0;
  virtual std::string Text() const = 0;
};

// A result label. An empty label shows an empty framed box instead of its value.
class NumberDisplay {
 public:
  virtual ~NumberDisplay() = default;
  virtual double Value() const = 0;
  virtual void SetValue(double value) = 0;
  virtual void SetEmpty(bool empty) = 0;
  virtual void SetVisible(bool visible) = 0;
};

// The one-sided radio button of a critical side.
class CheckedSource {
 public:
  virtual ~CheckedSource() = default;
  virtual bool Checked() const = 0;
};

// A control the normal tab greys out while its level of significance is invalid.
class EnabledSink {
 public:
  virtual ~EnabledSink() = default;
  virtual void SetEnabled(bool enabled) = 0;
};

enum class CalcChart { kProb, kCrit };

// The plot requests of the handlers; the charts carry them out.
class PlotSink {
 public:
  virtual ~PlotSink() = default;
  virtual void PlotNormalProb(bool one_sided, double x) = 0;
  virtual void PlotNormalCrit(bool one_sided, double x) = 0;
  virtual void PlotChiSqProb(int df, double x) = 0;
  virtual void PlotChiSqCrit(int df, bool one_sided, double low, double high) = 0;
  virtual void PlotTProb(int df, double x) = 0;
  virtual void PlotTCrit(int df, bool one_sided, double x) = 0;
  virtual void PlotFProb(int df1, int df2, double x) = 0;
  virtual void PlotFCrit(int df1, int df2, bool one_sided, double low, double high) = 0;
  virtual void SetProbChartInvalid(bool invalid) = 0;
  virtual void SetCritChartInvalid(bool invalid) = 0;
  virtual void ClearGraph(CalcChart chart) = 0;
  virtual void ShowGraph(CalcChart chart) = 0;
};

}  // namespace stavik
