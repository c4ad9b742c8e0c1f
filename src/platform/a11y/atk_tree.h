#pragma once
// The application's forms and controls as ATK objects, which the bridge library carries to the
// accessibility bus. One object stands for the application (the root), one for each form with
// a window and for each control that describes itself as more than decoration, and one for the
// notice of each control that can show one. The objects ask the controls for their state when
// a screen reader asks; after each turn of the loop the tree compares what the controls
// describe with what it announced last and emits ATK's signals for the differences.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/a11y/atk_library.h"
#include "platform/a11y/glib_pump.h"
#include "platform/ui/accessible.h"

namespace stavik {

class Application;
class Control;
class Form;

// What an ATK object of the tree stands for, and what it announced last.
struct AtkNodeData {
  enum class Kind : std::uint8_t { kRoot, kControl, kNotice };
  Kind kind = Kind::kControl;
  Control* control = nullptr;   // the control, or the notice's control; null once destroyed
  AtkObject* notice = nullptr;  // the notice child (a reference held here)
  AccessibleInfo announced;
  std::vector<Control*> children;  // as last announced
  bool showing = false;
  bool visible = false;
  bool enabled = false;
  // UTF-8 texts handed to ATK, which keeps the pointers until the next call.
  std::string name;
  std::string description;
};

// The ATK object of the tree: an AtkObject with a pointer to its data.
struct AtkNode {
  AtkObject parent;
  AtkNodeData* data;
};

class AtkTree : public AccessibilityBridge {
 public:
  AtkTree(Application& app, const AtkLibrary& atk);
  ~AtkTree() override;
  AtkTree(const AtkTree&) = delete;
  AtkTree& operator=(const AtkTree&) = delete;

  // Registers the object types and the root and starts the bridge library; false when it
  // cannot reach an accessibility bus.
  bool Start();

  void Update() override;
  void ControlDestroyed(Control& control) override;

  // --- For the ATK callbacks ----------------------------------------------------------------
  static AtkTree* Current();
  const AtkLibrary& Atk() const { return atk_; }
  Application& App() { return app_; }
  AtkObject* Root() const { return root_; }
  // The object of `control`, made on first use; nullptr for a control of no form.
  AtkObject* NodeOf(Control* control);
  // The objects below `node`, and its parent.
  std::vector<AtkObject*> ChildrenOf(AtkObject* node);
  AtkObject* ParentOf(AtkObject* node);
  // A control's description, with the name of its caption when it shows none of its own.
  AccessibleInfo InfoOf(Control& control);
  bool IsFocused(const Control* control) const { return control && control == focused_; }
  bool IsActive(const Control* control) const { return control && control == active_; }
  // Runs `action` on the loop's next turn if `control` still exists then (a screen reader's
  // request must not run inside the bus message that carries it).
  void PostFor(Control* control, std::function<void(Control&)> action);

 private:
  std::vector<Control*> ControlChildren(const AtkNodeData& data);
  void UpdateNode(AtkObject* node, const AccessibleInfo& info);
  void UpdateChildren(AtkObject* node, std::vector<Control*> children);
  void UpdateFocus();
  void EmitTextChange(AtkObject* node, const std::string& before, const std::string& after,
                      bool typed);
  void EmitState(AtkObject* node, AtkStateType state, bool before, bool after);

  Application& app_;
  const AtkLibrary& atk_;
  std::unique_ptr<GlibPump> pump_;
  AtkObject* root_ = nullptr;
  std::map<Control*, AtkObject*> nodes_;  // a reference held for each
  Control* focused_ = nullptr;
  Control* active_ = nullptr;  // the active form
  bool started_ = false;
};

// The object types of the tree (atk_node.cpp). `info` chooses the interfaces: actions, text,
// value, image, window. Returns a new object with one reference.
AtkObject* NewAtkNode(const AtkLibrary& atk, AtkNodeData::Kind kind, Control* control,
                      const AccessibleInfo& info);
AtkNodeData& NodeData(AtkObject* node);
// Makes AtkUtil answer with the tree's root and pass the bridge's event listeners to GObject's
// emission hooks.
void InstallAtkUtil(const AtkLibrary& atk);

}  // namespace stavik
