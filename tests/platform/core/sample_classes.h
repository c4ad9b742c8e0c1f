#pragma once
// A small family of classes that publishes every property kind, shared by the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/collection.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/string_list.h"

namespace stavik::test {

enum class Align : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Anchor set members, as bits.
constexpr std::uint8_t akLeft = 1, akTop = 2, akRight = 4, akBottom = 8;

class SampleFont : public Persistent {
  STAVIK_CLASS_INFO()

 public:
  std::string name = "MS Sans Serif";
  int size = 8;
  std::uint32_t color = 0x80000008;
  NotifyEvent OnChange;
};

class SampleColumn : public Persistent {
  STAVIK_CLASS_INFO()

 public:
  std::string title;
  int width = 64;
};

using KeyEvent = Event<Persistent*, int&, std::uint8_t>;

// A control-like component with one property of every kind.
class SampleControl : public Component {
  STAVIK_CLASS_INFO()

 public:
  explicit SampleControl(Component* owner = nullptr);

  int Left() const { return left_; }
  void SetLeft(int left) { left_ = left; }
  double Ratio() const { return ratio_; }
  void SetRatio(double ratio) { ratio_ = ratio; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  Align GetAlign() const { return align_; }
  void SetAlign(Align align) { align_ = align; }
  std::uint8_t Anchors() const { return anchors_; }
  void SetAnchors(std::uint8_t anchors) { anchors_ = anchors; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  std::uint32_t Color() const { return color_; }
  void SetColor(std::uint32_t color) { color_ = color; }
  SampleFont& Font() { return font_; }
  StringList& Lines() { return lines_; }
  Collection& Columns() { return columns_; }

  std::uint8_t small = 0;  // an integer property of a narrow type, for range errors
  std::string buddy;       // the name of another component
  NotifyEvent OnChange;
  KeyEvent OnKeyDown;

  // The parent that loading gave this control, and how often Loaded() ran.
  Component* parent = nullptr;
  int loaded_calls = 0;
  bool loading_during_properties = false;

  void SetParentComponent(Component* p) override { parent = p; }
  void Loaded() override { ++loaded_calls; }

 private:
  int left_ = 0;
  double ratio_ = 1.0;
  bool visible_ = true;
  Align align_ = Align::alNone;
  std::uint8_t anchors_ = akLeft | akTop;
  std::string caption_;
  std::uint32_t color_ = 0x8000000F;
  SampleFont font_;
  StringList lines_;
  Collection columns_;
};

// A descendant that redeclares nothing but adds a property, to check inheritance order.
class SamplePanel : public SampleControl {
  STAVIK_CLASS_INFO()

 public:
  using SampleControl::SampleControl;
  int bevel = 1;
};

// A window root that publishes handlers.
class SampleForm : public SampleControl {
  STAVIK_CLASS_INFO()

 public:
  using SampleControl::SampleControl;

  void FormCreate(Persistent* sender) { calls.push_back("FormCreate:" + SenderName(sender)); }
  void ValueChange(Persistent* sender) { calls.push_back("ValueChange:" + SenderName(sender)); }
  void KeyDown(Persistent*, int& key, std::uint8_t) {
    calls.push_back("KeyDown:" + std::to_string(key));
    key = 0;
  }

  std::vector<std::string> calls;

 private:
  static std::string SenderName(Persistent* sender);
};

// A component class that is published but cannot be created by name.
class AbstractThing : public Component {
  STAVIK_CLASS_INFO()

 public:
  using Component::Component;
};

void RegisterSampleClasses();

}  // namespace stavik::test
