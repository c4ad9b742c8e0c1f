/*
 * Keeps one ATK object for each exposed control, made lazily by NodeOf and held in nodes_, and
 * answers the ATK callbacks' questions about children, parents and names from the live controls.
 * Update walks the forms depth first and compares each node's described info and child list with
 * what it recorded last. It emits signals only for the differences, then moves focus and
 * activation and runs the GLib pump. ControlDestroyed detaches a control's node, strips the
 * control from every recorded child list and drops the map's reference. Only one tree is current
 * at a time, through g_current, and Update does nothing until Start has succeeded.
 */
#include "platform/a11y/atk_tree.h"

#include <algorithm>
#include <utility>

#include "platform/base/cp1252.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/win_control.h"

namespace stavik {
namespace {

// The started tree, which ATK callbacks and posted actions reach through Current(). Start sets it
// and the destructor clears it.
AtkTree* g_current = nullptr;

// The children of `parent` that are exposed; decoration gives way to its own children.
void CollectChildren(const WinControl& parent, std::vector<Control*>& into) {
  // Order is kept depth first, so a kNone panel holding two buttons contributes both buttons at
  // the panel's place. A destroying control is left out with its whole subtree.
  for (int i = 0; i < parent.ControlCount(); ++i) {
    Control* child = parent.Controls(i);
    if (child->IsDestroying()) continue;
    if (child->GetAccessibleInfo().role != AccessibleRole::kNone) {
      into.push_back(child);
    } else if (auto* win = dynamic_cast<WinControl*>(child)) {
      CollectChildren(*win, into);
    }
  }
}

// A form shows when it is visible; any other control also needs IsShowingInForm. A control with no
// form never shows.
bool IsShowing(const Control& control) {
  const Form* form = control.ParentForm();
  return form && form->Visible() && (&control == form || control.IsShowingInForm());
}

}  // namespace

AtkTree::AtkTree(Application& app, const AtkLibrary& atk) : app_(app), atk_(atk) {}

AtkTree::~AtkTree() {
  // Each node's control pointer is cleared before its unref, so an object that another holder
  // keeps alive answers as defunct.
  if (started_) atk_.atk_bridge_adaptor_cleanup();
  pump_.reset();
  for (auto& [control, node] : nodes_) {
    AtkNodeData& data = NodeData(node);
    data.control = nullptr;
    if (data.notice) {
      NodeData(data.notice).control = nullptr;
      atk_.g_object_unref(data.notice);
    }
    atk_.g_object_unref(node);
  }
  if (root_) atk_.g_object_unref(root_);
  // Cleared only when this tree set it; a tree refused at Start never did.
  if (g_current == this) g_current = nullptr;
}

AtkTree* AtkTree::Current() {
  return g_current;
}

namespace {
// The bridge's complaints when it finds no bus are no concern of the program's user.
void Quiet(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}
}  // namespace

bool AtkTree::Start() {
  // A second tree cannot start while another is current, and returns false without touching
  // anything.
  if (g_current) return false;
  g_current = this;
  InstallAtkUtil(atk_);
  root_ = NewAtkNode(atk_, AtkNodeData::Kind::kRoot, nullptr, {});
  pump_ = std::make_unique<GlibPump>(atk_, app_.Loop(), [this] { return app_.Now(); });
  // Quiet replaces the default handler only around the bridge's init and is restored right after,
  // so other GLib messages still reach the previous handler.
  const GLogFunc previous = atk_.g_log_set_default_handler(Quiet, nullptr);
  const int result = atk_.atk_bridge_adaptor_init(nullptr, nullptr);
  atk_.g_log_set_default_handler(previous, nullptr);
  // The bridge init reports success as 0, and only then does the pump run.
  started_ = result == 0;
  if (started_) pump_->Run();
  return started_;
}

// --- The tree ------------------------------------------------------------------------------

AtkObject* AtkTree::NodeOf(Control* control) {
  // A cached node is returned as is. A new one records its first child list and its showing,
  // visible and enabled flags as the baseline that later Updates compare against.
  if (!control || control->IsDestroying()) return nullptr;
  if (auto it = nodes_.find(control); it != nodes_.end()) return it->second;
  const AccessibleInfo info = InfoOf(*control);
  AtkObject* node = NewAtkNode(atk_, AtkNodeData::Kind::kControl, control, info);
  AtkNodeData& data = NodeData(node);
  // Only image controls get a notice child, which refers to the same control.
  if (info.role == AccessibleRole::kImage)
    data.notice = NewAtkNode(atk_, AtkNodeData::Kind::kNotice, control, {});
  // These children count as already announced, so the next UpdateChildren emits no add for them.
  data.children = ControlChildren(data);
  data.showing = IsShowing(*control);
  data.visible = control->Visible();
  data.enabled = control->IsEnabledInTree();
  // The map owns the reference from NewAtkNode; ControlDestroyed or the destructor releases it.
  nodes_[control] = node;
  return node;
}

std::vector<Control*> AtkTree::ControlChildren(const AtkNodeData& data) {
  std::vector<Control*> children;
  // The root's children are the windowed, living forms in app_.Forms() order. Notice nodes have no
  // children.
  if (data.kind == AtkNodeData::Kind::kRoot) {
    for (Form* form : app_.Forms())
      if (form->HasWindow() && !form->IsDestroying()) children.push_back(form);
  } else if (data.kind == AtkNodeData::Kind::kControl) {
    if (auto* win = dynamic_cast<WinControl*>(data.control)) CollectChildren(*win, children);
  }
  return children;
}

std::vector<AtkObject*> AtkTree::ChildrenOf(AtkObject* node) {
  std::vector<AtkObject*> children;
  AtkNodeData& data = NodeData(node);
  // Child nodes are made on demand. The notice comes last, and only while its control lives.
  for (Control* c : ControlChildren(data))
    if (AtkObject* child = NodeOf(c)) children.push_back(child);
  if (data.notice && data.control) children.push_back(data.notice);
  return children;
}

AtkObject* AtkTree::ParentOf(AtkObject* node) {
  const AtkNodeData& data = NodeData(node);
  // A detached node, whose control is null, has no parent. Forms hang off the root, and other
  // controls climb to the nearest form or exposed ancestor, matching how CollectChildren flattens
  // decoration.
  if (data.kind == AtkNodeData::Kind::kRoot || !data.control) return nullptr;
  if (data.kind == AtkNodeData::Kind::kNotice) return NodeOf(data.control);
  if (dynamic_cast<Form*>(data.control)) return root_;
  for (Control* c = data.control->Parent(); c; c = c->Parent())
    if (dynamic_cast<Form*>(c) || c->GetAccessibleInfo().role != AccessibleRole::kNone)
      return NodeOf(c);
  return nullptr;
}

AccessibleInfo AtkTree::InfoOf(Control& control) {
  AccessibleInfo info = control.GetAccessibleInfo();
  // A borrowed name is sought only when the control has none and TakesCaptionName allows it. It
  // comes from DescribeSiblings over the same list the exposed parent shows. Without a parent, or
  // when the control is not in that list, the info is returned unchanged.
  if (!info.name.empty() || !TakesCaptionName(info)) return info;
  AtkObject* parent = nullptr;
  for (Control* c = control.Parent(); c && !parent; c = c->Parent())
    if (dynamic_cast<Form*>(c) || c->GetAccessibleInfo().role != AccessibleRole::kNone)
      parent = NodeOf(c);
  if (!parent) return info;
  for (auto& [sibling, described] : DescribeSiblings(ControlChildren(NodeData(parent))))
    if (sibling == &control) return described;
  return info;
}

void AtkTree::PostFor(Control* control, std::function<void(Control&)> action) {
  if (!control) return;
  // The check runs when the action does: ControlDestroyed erases the map entry, so a destroyed
  // control is never handed to the action.
  app_.Post([control, action = std::move(action)] {
    AtkTree* tree = Current();
    if (tree && tree->nodes_.count(control)) action(*control);
  });
}

// --- Announcing changes --------------------------------------------------------------------

void AtkTree::Update() {
  if (!started_) return;
  std::vector<Control*> forms = ControlChildren(NodeData(root_));
  // Copied before UpdateChildren replaces the root's list, so forms missing from it can get
  // "create" afterwards.
  const std::vector<Control*> before = NodeData(root_).children;
  UpdateChildren(root_, forms);
  for (Control* form : forms) {
    const bool is_new = std::find(before.begin(), before.end(), form) == before.end();
    if (is_new) atk_.g_signal_emit_by_name(NodeOf(form), "create");
  }
  // Depth first, each parent's children described together so that captions name them.
  std::vector<Control*> pending = forms;
  // Forms are described one by one, since DescribeSiblings covers only the children below each
  // parent. The stack pops the last form first, so form B's subtree is handled before form A's.
  for (Control* form : forms) UpdateNode(NodeOf(form), form->GetAccessibleInfo());
  while (!pending.empty()) {
    Control* parent = pending.back();
    pending.pop_back();
    AtkObject* node = NodeOf(parent);
    // NodeOf gives null for a destroying control, and its subtree is skipped.
    if (!node) continue;
    const std::vector<Control*> children = ControlChildren(NodeData(node));
    for (auto& [child, info] : DescribeSiblings(children)) {
      UpdateNode(NodeOf(child), info);
      pending.push_back(child);
    }
    // The list is compared only after each child has been described.
    UpdateChildren(node, children);
  }
  UpdateFocus();
  pump_->Run();
}

void AtkTree::UpdateNode(AtkObject* node, const AccessibleInfo& info) {
  if (!node) return;
  AtkNodeData& data = NodeData(node);
  const AccessibleInfo old = data.announced;
  // Nodes reach here only through NodeOf, which makes them just for living controls.
  Control& control = *data.control;
  data.announced = info;
  data.announced.role = old.role;  // the object's interfaces were chosen for it
  if (info.name != old.name)
    atk_.g_object_notify(reinterpret_cast<GObject*>(node), "accessible-name");
  if (info.description != old.description)
    atk_.g_object_notify(reinterpret_cast<GObject*>(node), "accessible-description");
  if (info.text != old.text) EmitTextChange(node, old.text, info.text, info.editable);
  // A value is announced only when the new one is set; going to empty sends nothing.
  if (info.value != old.value && info.value)
    atk_.g_object_notify(reinterpret_cast<GObject*>(node), "accessible-value");
  // Caret moves are sent only for the focused control, and never for a negative caret.
  if (info.caret != old.caret && info.caret >= 0 && IsFocused(&control))
    atk_.g_signal_emit_by_name(node, "text-caret-moved", gint(info.caret));
  EmitState(node, ATK_STATE_CHECKED, old.checked, info.checked);
  EmitState(node, ATK_STATE_SELECTED, old.selected, info.selected);
  EmitState(node, ATK_STATE_INVALID_ENTRY, old.invalid, info.invalid);
  // These flags come from the control itself and are compared with those stored at the last pass.
  // ENABLED and SENSITIVE both follow IsEnabledInTree.
  const bool showing = IsShowing(control);
  const bool enabled = control.IsEnabledInTree();
  EmitState(node, ATK_STATE_SHOWING, data.showing, showing);
  EmitState(node, ATK_STATE_VISIBLE, data.visible, control.Visible());
  EmitState(node, ATK_STATE_ENABLED, data.enabled, enabled);
  EmitState(node, ATK_STATE_SENSITIVE, data.enabled, enabled);
  data.showing = showing;
  data.visible = control.Visible();
  data.enabled = enabled;
  // The notice's VISIBLE and SHOWING both track whether its text is non-empty, and its text is
  // replaced whole.
  if (data.notice && info.notice != old.notice) {
    AtkObject* notice = data.notice;
    atk_.g_object_notify(reinterpret_cast<GObject*>(notice), "accessible-name");
    EmitTextChange(notice, old.notice, info.notice, false);
    EmitState(notice, ATK_STATE_VISIBLE, !old.notice.empty(), !info.notice.empty());
    EmitState(notice, ATK_STATE_SHOWING, !old.notice.empty(), !info.notice.empty());
  }
}

void AtkTree::UpdateChildren(AtkObject* node, std::vector<Control*> children) {
  AtkNodeData& data = NodeData(node);
  // Equal lists mean there is nothing to announce.
  if (children == data.children) return;
  // Removed ones first, from the last, then added ones where they now stand.
  for (std::size_t i = data.children.size(); i-- > 0;) {
    Control* child = data.children[i];
    if (std::find(children.begin(), children.end(), child) != children.end()) continue;
    // A child already destroyed has no entry here; ControlDestroyed announced its removal.
    if (auto it = nodes_.find(child); it != nodes_.end())
      atk_.g_signal_emit_by_name(node, "children-changed::remove", guint(i), it->second);
  }
  std::vector<Control*> old = std::move(data.children);
  data.children = children;
  // Additions carry their new index: with old [A,C] and new [A,B,C], B is added at 1.
  for (std::size_t i = 0; i < children.size(); ++i)
    if (std::find(old.begin(), old.end(), children[i]) == old.end())
      atk_.g_signal_emit_by_name(node, "children-changed::add", guint(i), NodeOf(children[i]));
}

void AtkTree::UpdateFocus() {
  Form* active = app_.ActiveForm();
  // A form without a window, or hidden, counts as no active form.
  if (active && (!active->HasWindow() || !active->Visible())) active = nullptr;
  Control* active_control = active;
  // The old form loses ACTIVE and gets "deactivate" before the new one gets "activate" and ACTIVE.
  if (active_control != active_) {
    if (AtkObject* old = active_ ? NodeOf(active_) : nullptr) {
      EmitState(old, ATK_STATE_ACTIVE, true, false);
      atk_.g_signal_emit_by_name(old, "deactivate");
    }
    active_ = active_control;
    if (AtkObject* now = active_ ? NodeOf(active_) : nullptr) {
      atk_.g_signal_emit_by_name(now, "activate");
      EmitState(now, ATK_STATE_ACTIVE, false, true);
    }
  }
  // The focused control, or the nearest exposed one holding it; the window when none has it.
  Control* focused = active ? app_.FocusedControl() : nullptr;
  while (focused && focused->GetAccessibleInfo().role == AccessibleRole::kNone)
    focused = focused->Parent();
  if (!focused) focused = active_control;
  // Unchanged focus emits nothing.
  if (focused == focused_) return;
  if (AtkObject* old = focused_ ? NodeOf(focused_) : nullptr)
    EmitState(old, ATK_STATE_FOCUSED, true, false);
  focused_ = focused;
  if (AtkObject* now = focused_ ? NodeOf(focused_) : nullptr)
    EmitState(now, ATK_STATE_FOCUSED, false, true);
}

// A result's whole text goes and the new one comes, so that a reader hears the new value as a
// whole; in a field the user types into, only the characters that changed, as typing does.
void AtkTree::EmitTextChange(AtkObject* node, const std::string& before, const std::string& after,
                             bool typed) {
  // When typed, "12" becoming "132" gives prefix 1 and suffix 1, so nothing is removed and "3" is
  // inserted at 1. When not typed, both stay 0, so the whole old text goes and the whole new text
  // comes.
  std::size_t prefix = 0;
  std::size_t suffix = 0;
  if (typed) {
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
      ++prefix;
    // The bound keeps suffix and prefix from overlapping. "11" becoming "111" gives prefix 2 and
    // suffix 0, inserting "1" at 2.
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
      ++suffix;
  }
  const std::string removed = before.substr(prefix, before.size() - prefix - suffix);
  const std::string inserted = after.substr(prefix, after.size() - prefix - suffix);
  if (!removed.empty()) {
    // Offsets and lengths count single-byte CP1252 characters, one per character; only the text
    // passed is UTF-8, which may be longer.
    const std::string text = Cp1252ToUtf8(removed);
    atk_.g_signal_emit_by_name(node, "text-remove", gint(prefix), gint(removed.size()),
                               text.c_str());
  }
  if (!inserted.empty()) {
    const std::string text = Cp1252ToUtf8(inserted);
    atk_.g_signal_emit_by_name(node, "text-insert", gint(prefix), gint(inserted.size()),
                               text.c_str());
  }
}

void AtkTree::EmitState(AtkObject* node, AtkStateType state, bool before, bool after) {
  if (before != after) atk_.atk_object_notify_state_change(node, state, after);
}

void AtkTree::ControlDestroyed(Control& control) {
  // Focus and active pointers are cleared even for a control without a node.
  if (focused_ == &control) focused_ = nullptr;
  if (active_ == &control) active_ = nullptr;
  auto it = nodes_.find(&control);
  if (it == nodes_.end()) return;
  AtkObject* node = it->second;
  nodes_.erase(it);
  // From here on the object answers as defunct: the control is half torn down, and whoever
  // hears the signals below may ask it.
  AtkNodeData& data = NodeData(node);
  data.control = nullptr;
  if (data.notice) {
    NodeData(data.notice).control = nullptr;
    atk_.g_object_unref(data.notice);
    data.notice = nullptr;
  }
  // A form going with its controls, or the program ending, is told as the window going only.
  const Form* form = control.ParentForm();
  // Quiet when the program is terminated, when the control has no form, or when its form is itself
  // going.
  const bool quiet = app_.Terminated() || !form || form->IsDestroying();
  std::vector<std::pair<AtkObject*, guint>> removed_from;
  // Only the recorded lists say where the control stood. Each index is its position before it is
  // erased.
  for (auto& [other, other_node] : nodes_) {
    std::vector<Control*>& children = NodeData(other_node).children;
    auto at = std::find(children.begin(), children.end(), &control);
    if (at == children.end()) continue;
    removed_from.emplace_back(other_node, guint(at - children.begin()));
    children.erase(at);
  }
  std::vector<Control*>& top = NodeData(root_).children;
  // A form leaving the root gets "destroy" and a removal from the root even when quiet, unless the
  // program has terminated.
  if (auto at = std::find(top.begin(), top.end(), &control); at != top.end()) {
    const guint index = guint(at - top.begin());
    top.erase(at);
    if (!app_.Terminated()) {
      atk_.g_signal_emit_by_name(node, "destroy");
      atk_.g_signal_emit_by_name(root_, "children-changed::remove", index, node);
    }
  }
  if (!quiet) {
    for (const auto& [parent, index] : removed_from)
      atk_.g_signal_emit_by_name(parent, "children-changed::remove", index, node);
    // DEFUNCT is announced only outside quiet teardown.
    EmitState(node, ATK_STATE_DEFUNCT, false, true);
  }
  // Drops the map's reference; the object outlives this call only when others hold it.
  atk_.g_object_unref(node);
}

}  // namespace stavik
