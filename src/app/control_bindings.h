/*
 * ControlBindings owns one adapter for each control bound through it, and hands the calculation
 * handlers plain interface pointers. Handlers read through FieldSource and RadioChecked and write
 * through LabelDisplay and ControlEnabled. Each adapter keeps a reference to its control, so the
 * control must outlive the adapter. Binding the same control twice makes two separate adapters.
 */
#pragma once
// Puts the window's real controls behind the calculation handlers' small interfaces. One
// adapter per interface, each a thin forward to the control.

#include <memory>
#include <vector>

#include "app/calc_interfaces.h"
#include "numctrl/numio2.h"
#include "numctrl/numlab.h"
#include "platform/stdctrls/radio_button.h"
#include "platform/ui/control.h"

namespace stavik {

class FieldSource : public NumberSource {
 public:
  explicit FieldSource(TNumIO2& field) : field_(field) {}
  double Value() const override { return field_.Value(); }
  std::string Text() const override { return field_.Text(); }

 private:
  TNumIO2& field_;
};

class LabelDisplay : public NumberDisplay {
 public:
  explicit LabelDisplay(TNumLab& label) : label_(label) {}
  double Value() const override { return label_.Value(); }
  void SetValue(double value) override { label_.SetValue(value); }
  void SetEmpty(bool empty) override { label_.SetEmpty(empty); }
  void SetVisible(bool visible) override { label_.SetVisible(visible); }

 private:
  TNumLab& label_;
};

class RadioChecked : public CheckedSource {
 public:
  explicit RadioChecked(TRadioButton& radio) : radio_(radio) {}
  bool Checked() const override { return radio_.Checked(); }

 private:
  TRadioButton& radio_;
};

class ControlEnabled : public EnabledSink {
 public:
  explicit ControlEnabled(Control& control) : control_(control) {}
  void SetEnabled(bool enabled) override { control_.SetEnabled(enabled); }

 private:
  Control& control_;
};

// Owns the adapters; each Bind makes one for a control and hands out the interface pointer.
class ControlBindings {
 public:
  NumberSource* Bind(TNumIO2& field) { return Keep(sources_, field); }
  NumberDisplay* Bind(TNumLab& label) { return Keep(displays_, label); }
  CheckedSource* Bind(TRadioButton& radio) { return Keep(radios_, radio); }
  EnabledSink* BindEnabled(Control& control) { return Keep(enables_, control); }

 private:
  template <class Adapter, class Target>
  static Adapter* Keep(std::vector<std::unique_ptr<Adapter>>& kept, Target& target) {
    // Each adapter sits in its own unique_ptr, so its address stays fixed when the vector grows.
    // Pointers returned earlier stay valid until the ControlBindings object is destroyed.
    kept.push_back(std::make_unique<Adapter>(target));
    return kept.back().get();
  }

  // All adapters live exactly as long as this object. Once it is destroyed, every pointer it
  // handed out, such as those stored in CalcFields, dangles.
  std::vector<std::unique_ptr<FieldSource>> sources_;
  std::vector<std::unique_ptr<LabelDisplay>> displays_;
  std::vector<std::unique_ptr<RadioChecked>> radios_;
  std::vector<std::unique_ptr<ControlEnabled>> enables_;
};

}  // namespace stavik
