#pragma once
// What assistive technology (a screen reader) learns about a control: its role, name, shown
// text, value and states. Controls describe themselves (Control::DescribeAccessible); an
// accessibility bridge, when one runs, reads these descriptions after every turn of the loop and
// announces what changed. Nothing here depends on a particular accessibility library.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace stavik {

class Control;

enum class AccessibleRole : std::uint8_t {
  kNone,  // not exposed itself (decoration); its children take its place
  kFrame,
  kDialog,
  kPanel,
  kPageTabList,
  kPageTab,
  kLabel,
  kLink,  // a text that does something when clicked
  kEntry,
  kSpinButton,
  kPushButton,
  kRadioButton,
  kImage,
};

struct AccessibleValue {
  double current = 0;
  double minimum = 0;
  double maximum = 0;
  double step = 0;  // 0: none
  bool operator==(const AccessibleValue&) const = default;
};

// Texts are Windows-1252, like every text of the toolkit.
struct AccessibleInfo {
  AccessibleRole role = AccessibleRole::kNone;
  // Empty: a control that shows no name of its own takes the caption placed above or left of it.
  std::string name;
  std::string description;
  std::string text;  // what it shows (fields and labels)
  std::optional<AccessibleValue> value;
  // A notice the control shows now (why a chart is empty); empty when none.
  std::string notice;
  int caret = -1;         // caret offset in `text`, -1 when it has none
  bool caption = false;   // a static text that names the control below it or to its right
  bool live = false;      // a result: changes of its text are announced even without focus
  bool editable = false;  // the user types into it
  bool checkable = false;
  bool checked = false;
  bool selectable = false;
  bool selected = false;
  bool invalid = false;     // the entry is out of its range ("invalid entry")
  bool has_action = false;  // DoAccessibleAction does something
  bool operator==(const AccessibleInfo&) const = default;
};

// Whether a control of this description takes its name from a caption when it shows none: fields,
// images and labels that are not captions themselves.
bool TakesCaptionName(const AccessibleInfo& info);

// The descriptions of controls that a reader meets side by side (the children of one exposed
// parent), each named, when it shows no name of its own, by the caption right above it
// (overlapping it horizontally) or right left of it on its row, whichever is nearest, counting
// for a caption above how far its left edge lies from the control's too: a caption lined up
// with the field wins over a wider neighbour that reaches over it. A caption more than 40
// pixels away, or hidden, names nothing.
std::vector<std::pair<Control*, AccessibleInfo>> DescribeSiblings(
    const std::vector<Control*>& siblings);

// The running bridge to assistive technology, kept by the application.
class AccessibilityBridge {
 public:
  virtual ~AccessibilityBridge() = default;
  // Called by the application once a turn of the loop has dispatched its work: compares what
  // the controls describe with what was announced and announces the differences.
  virtual void Update() = 0;
  // The control is being destroyed: forget it.
  virtual void ControlDestroyed(Control& control) = 0;
};

}  // namespace stavik
