/*
 * Fake versions of the handler interfaces declared in calc_handlers.h, plus FakeWindow, which
 * holds one of each field and hands them to handlers as a CalcFields of pointers. A test sets
 * input texts, runs a handler on Fields(), then reads the outputs' value, empty and visible flags
 * and takes the logged plot calls as formatted strings. The pointers point into the FakeWindow, so
 * it must outlive every CalcFields it hands out.
 */
#pragma once
// Stand-ins for the main window's controls and charts: they hold what the handlers write and
// log every plot request in order.

#include <cstdio>
#include <string>
#include <vector>

#include "app/calc_handlers.h"

namespace stavik::testing {

// An input field whose value is read from its text as the real field would.
class FakeInput : public NumberSource {
 public:
  explicit FakeInput(std::string text = "") { Set(std::move(text)); }
  void Set(std::string text) {
    text_ = std::move(text);
    // Commas become dots before strtod, so "1,5" and "1.5" both read 1.5; an empty text reads 0,
    // and strtod reads only a leading number, so "2x" reads 2 and "x" reads 0.
    std::string dotted = text_;
    for (char& c : dotted) c = c == ',' ? '.' : c;
    value_ = dotted.empty() ? 0.0 : std::strtod(dotted.c_str(), nullptr);
  }
  // A value that no longer matches the text, as after an edit the field could not read.
  void SetStaleValue(double value) { value_ = value; }
  double Value() const override { return value_; }
  std::string Text() const override { return text_; }

 private:
  std::string text_;
  double value_ = 0;
};

class FakeOutput : public NumberDisplay {
 public:
  // Visibility is set per output; FakeWindow starts some low outputs hidden and others shown.
  explicit FakeOutput(bool visible = true) : visible(visible) {}
  double Value() const override { return value; }
  void SetValue(double v) override { value = v; }
  void SetEmpty(bool e) override { empty = e; }
  void SetVisible(bool v) override { visible = v; }
  double value = 0;
  bool empty = false;
  bool visible;
};

class FakeRadio : public CheckedSource {
 public:
  explicit FakeRadio(bool checked) : checked(checked) {}
  bool Checked() const override { return checked; }
  bool checked;
};

class FakeEnabled : public EnabledSink {
 public:
  void SetEnabled(bool e) override { enabled = e; }
  bool enabled = true;
};

class PlotLog : public PlotSink {
 public:
  // Booleans are logged with %d as 0 or 1 and doubles with %.6g, so PlotNormalProb(true, 1.0) logs
  // "PlotNormalProb(1,1)".
  void PlotNormalProb(bool one, double x) override { Add("PlotNormalProb(%d,%.6g)", one, x); }
  void PlotNormalCrit(bool one, double x) override { Add("PlotNormalCrit(%d,%.6g)", one, x); }
  void PlotChiSqProb(int df, double x) override { Add("PlotChiSqProb(%d,%.6g)", df, x); }
  void PlotChiSqCrit(int df, bool one, double lo, double hi) override {
    Add("PlotChiSqCrit(%d,%d,%.6g,%.6g)", df, one, lo, hi);
  }
  void PlotTProb(int df, double x) override { Add("PlotTProb(%d,%.6g)", df, x); }
  void PlotTCrit(int df, bool one, double x) override { Add("PlotTCrit(%d,%d,%.6g)", df, one, x); }
  void PlotFProb(int a, int b, double x) override { Add("PlotFProb(%d,%d,%.6g)", a, b, x); }
  void PlotFCrit(int a, int b, bool one, double lo, double hi) override {
    Add("PlotFCrit(%d,%d,%d,%.6g,%.6g)", a, b, one, lo, hi);
  }
  void SetProbChartInvalid(bool inv) override { Add("SetProbChartInvalid(%d)", inv); }
  void SetCritChartInvalid(bool inv) override { Add("SetCritChartInvalid(%d)", inv); }
  void ClearGraph(CalcChart c) override { Add("ClearGraph(%s)", Name(c)); }
  void ShowGraph(CalcChart c) override { Add("ShowGraph(%s)", Name(c)); }

  // The requests logged since the last call.
  std::vector<std::string> Take() { return std::exchange(calls_, {}); }

 private:
  // The names are logged exactly as spelled here, so expected strings must match "RCCRit".
  static const char* Name(CalcChart c) { return c == CalcChart::kProb ? "RCProb" : "RCCRit"; }
  template <typename... Args>
  void Add(const char* format, Args... args) {
    // snprintf cuts any entry longer than 159 characters; the formats above stay well under that.
    char buffer[160];
    // The arguments pass through a variadic call, where bools promote to int to match %d.
    std::snprintf(buffer, sizeof buffer, format, args...);
    calls_.emplace_back(buffer);
  }
  std::vector<std::string> calls_;
};

// The main window's fields with their start-up texts and states.
struct FakeWindow {
  FakeInput niProbZCrit{"1.00"}, niCritZProb{"0.05"};
  FakeRadio RBCritOnes{true};
  FakeEnabled RBCritOnesEnabled, RBCritTwoSEnabled, LblCritZEnabled;
  // NLCritZLow starts hidden, like NLCritTLow below, while NLCritXLow and NLCritFLow start shown.
  FakeOutput NLProbZ, NLCritZ, NLCritZLow{false};
  FakeInput niProbXdf{"5"}, niProbXcrit{"2.00"}, niCritXDF{"5"}, niCritXAlpha{"0.05"};
  FakeRadio RBCritXOnes{true};
  FakeOutput NLProbX, NLCritX, NLCritXLow{true};
  FakeInput niProbTDF{"5"}, niProbTCrit{"2.00"}, niCritTDF{"5"}, niCritTAlpha{"0.05"};
  FakeRadio RBCritTOnes{true};
  FakeOutput NLProbT, NLCritT, NLCritTLow{false};
  FakeInput niProbFdf1{"5"}, niProbFdf2{"5"}, niProbFCrit{"2.00"};
  FakeInput niCritFdf1{"5"}, niCritFdf2{"5"}, niCritFAlpha{"0.05"};
  FakeRadio RBCritFOnes{true};
  FakeOutput NLProbF, NLCritF, NLCritFLow{true};
  // One log receives the plot and chart requests of all four distributions, in the order the
  // handlers make them.
  PlotLog plots;

  CalcFields Fields() {
    // Named, so that two fields of the same type cannot be swapped unnoticed.
    return CalcFields{.niProbZCrit = &niProbZCrit,
                      .niCritZProb = &niCritZProb,
                      .RBCritOnes = &RBCritOnes,
                      .RBCritOnesEnabled = &RBCritOnesEnabled,
                      .RBCritTwoSEnabled = &RBCritTwoSEnabled,
                      .LblCritZEnabled = &LblCritZEnabled,
                      .NLProbZ = &NLProbZ,
                      .NLCritZ = &NLCritZ,
                      .NLCritZLow = &NLCritZLow,
                      .niProbXdf = &niProbXdf,
                      .niProbXcrit = &niProbXcrit,
                      .niCritXDF = &niCritXDF,
                      .niCritXAlpha = &niCritXAlpha,
                      .RBCritXOnes = &RBCritXOnes,
                      .NLProbX = &NLProbX,
                      .NLCritX = &NLCritX,
                      .NLCritXLow = &NLCritXLow,
                      .niProbTDF = &niProbTDF,
                      .niProbTCrit = &niProbTCrit,
                      .niCritTDF = &niCritTDF,
                      .niCritTAlpha = &niCritTAlpha,
                      .RBCritTOnes = &RBCritTOnes,
                      .NLProbT = &NLProbT,
                      .NLCritT = &NLCritT,
                      .NLCritTLow = &NLCritTLow,
                      .niProbFdf1 = &niProbFdf1,
                      .niProbFdf2 = &niProbFdf2,
                      .niProbFCrit = &niProbFCrit,
                      .niCritFdf1 = &niCritFdf1,
                      .niCritFdf2 = &niCritFdf2,
                      .niCritFAlpha = &niCritFAlpha,
                      .RBCritFOnes = &RBCritFOnes,
                      .NLProbF = &NLProbF,
                      .NLCritF = &NLCritF,
                      .NLCritFLow = &NLCritFLow,
                      .plots = &plots};
  }
};

}  // namespace stavik::testing
