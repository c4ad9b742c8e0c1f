// The ATK object types of the tree and their callbacks. GLib's type macros are not used: they
// call into GObject through symbols this program does not link, so the casts are spelled out.

#include <algorithm>
#include <map>
#include <string>

#include "platform/a11y/atk_tree.h"
#include "platform/base/cp1252.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/win_control.h"

namespace stavik {
namespace {

// Bit flags for the optional ATK interfaces. GObject attaches interfaces to a type, not to an
// instance, so TypeWith registers a separate GType for each combination in use.
enum Interfaces : unsigned {
  kAction = 1,
  kText = 2,
  kValue = 4,
  kImage = 8,
  kWindow = 16,
};

// Set by ClassInit, and Finalize chains to it. Every type registered here derives directly from
// AtkObject, so one pointer serves them all.
GObjectClass* g_parent_class = nullptr;

// Null when no tree exists; most callbacks check it before touching the tree or the ATK table.
AtkTree* Tree() {
  return AtkTree::Current();
}

AtkNodeData* DataOf(gpointer object) {
  // The data pointer that InstanceInit allocated; null once Finalize has run.
  return static_cast<AtkNode*>(object)->data;
}

// The control behind an object, while it and the tree exist.
Control* ControlOf(gpointer object) {
  AtkNodeData* data = DataOf(object);
  return data && Tree() ? data->control : nullptr;
}

AccessibleInfo InfoOf(gpointer object) {
  // Notice nodes share their control with its main node but show only the control's notice, as
  // both name and text. Other nodes take the tree's info for the control, and a node whose control
  // or tree is gone gets empty info.
  AtkNodeData* data = DataOf(object);
  Control* control = ControlOf(object);
  if (!control) return {};
  if (data->kind == AtkNodeData::Kind::kNotice) {
    AccessibleInfo info;
    const std::string notice = control->GetAccessibleInfo().notice;
    info.name = info.text = notice;
    return info;
  }
  return Tree()->InfoOf(*control);
}

gchar* Dup(const std::string& utf8) {
  return Tree() ? Tree()->Atk().g_strdup(utf8.c_str()) : nullptr;
}

// --- AtkObject ------------------------------------------------------------------------------

const gchar* GetName(AtkObject* object) {
  AtkNodeData* data = DataOf(object);
  if (!Tree() || !data) return nullptr;
  // The root is named after the application's title. Names are converted to UTF-8 and kept in the
  // node data, so the returned pointer stays valid until the next query on the same node.
  if (data->kind == AtkNodeData::Kind::kRoot)
    data->name = Cp1252ToUtf8(Tree()->App().Title());
  else
    data->name = Cp1252ToUtf8(InfoOf(object).name);
  return data->name.c_str();
}

const gchar* GetDescription(AtkObject* object) {
  AtkNodeData* data = DataOf(object);
  if (!data) return nullptr;
  // Kept in the node data for the same reason as the name.
  data->description = Cp1252ToUtf8(InfoOf(object).description);
  return data->description.c_str();
}

AtkObject* GetParent(AtkObject* object) {
  return Tree() ? Tree()->ParentOf(object) : nullptr;
}

gint GetNChildren(AtkObject* object) {
  return Tree() ? gint(Tree()->ChildrenOf(object).size()) : 0;
}

AtkObject* RefChild(AtkObject* object, gint index) {
  if (!Tree() || index < 0) return nullptr;
  // The children list is copied once, so the bounds check and the indexing use the same list.
  const std::vector<AtkObject*> children = Tree()->ChildrenOf(object);
  if (std::size_t(index) >= children.size()) return nullptr;
  // ATK's ref_child hands one reference to the caller, hence the g_object_ref.
  return static_cast<AtkObject*>((Tree()->Atk().g_object_ref)(children[std::size_t(index)]));
}

gint GetIndexInParent(AtkObject* object) {
  if (!Tree()) return -1;
  AtkObject* parent = Tree()->ParentOf(object);
  if (!parent) return -1;
  // The position is searched afresh on every call; a node without a parent, or missing from its
  // parent's list, gives -1.
  const std::vector<AtkObject*> siblings = Tree()->ChildrenOf(parent);
  auto it = std::find(siblings.begin(), siblings.end(), object);
  return it == siblings.end() ? -1 : gint(it - siblings.begin());
}

AtkRole RoleOf(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::kFrame:
      return ATK_ROLE_FRAME;
    case AccessibleRole::kDialog:
      return ATK_ROLE_DIALOG;
    case AccessibleRole::kPanel:
      return ATK_ROLE_PANEL;
    case AccessibleRole::kPageTabList:
      return ATK_ROLE_PAGE_TAB_LIST;
    case AccessibleRole::kPageTab:
      return ATK_ROLE_PAGE_TAB;
    case AccessibleRole::kLabel:
      return ATK_ROLE_LABEL;
    case AccessibleRole::kLink:
      return ATK_ROLE_LINK;
    case AccessibleRole::kEntry:
      return ATK_ROLE_ENTRY;
    case AccessibleRole::kSpinButton:
      return ATK_ROLE_SPIN_BUTTON;
    case AccessibleRole::kPushButton:
      return ATK_ROLE_PUSH_BUTTON;
    case AccessibleRole::kRadioButton:
      return ATK_ROLE_RADIO_BUTTON;
    case AccessibleRole::kImage:
      return ATK_ROLE_IMAGE;
    case AccessibleRole::kNone:
      break;
  }
  // Roles without an ATK counterpart, kNone included, become ATK_ROLE_UNKNOWN.
  return ATK_ROLE_UNKNOWN;
}

AtkRole GetRole(AtkObject* object) {
  AtkNodeData* data = DataOf(object);
  if (!data) return ATK_ROLE_INVALID;
  if (data->kind == AtkNodeData::Kind::kRoot) return ATK_ROLE_APPLICATION;
  if (data->kind == AtkNodeData::Kind::kNotice) return ATK_ROLE_NOTIFICATION;
  // The role chose the object's interfaces when it was made; it stays.
  return RoleOf(data->announced.role);
}

bool Showing(const Control& control) {
  const Form* form = control.ParentForm();
  // A control is on screen when its form is visible and it is either the form itself or shown
  // within it; a control with no form never is.
  return form && form->Visible() && (&control == form || control.IsShowingInForm());
}

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkTree* tree = Tree();
  if (!tree) return nullptr;
  const AtkLibrary& atk = tree->Atk();
  AtkStateSet* states = atk.atk_state_set_new();
  AtkNodeData* data = DataOf(object);
  auto add = [&](AtkStateType state) { atk.atk_state_set_add_state(states, state); };
  // The root reports an empty set.
  if (data->kind == AtkNodeData::Kind::kRoot) return states;
  Control* control = ControlOf(object);
  if (!control) {
    // A node whose control or tree is gone is reported defunct rather than with stale states.
    add(ATK_STATE_DEFUNCT);
    return states;
  }
  const AccessibleInfo info = InfoOf(object);
  if (data->kind == AtkNodeData::Kind::kNotice) {
    // A notice counts as shown only while it has text, so an empty notice is not presented.
    if (!info.text.empty() && Showing(*control)) {
      add(ATK_STATE_VISIBLE);
      add(ATK_STATE_SHOWING);
    }
    return states;
  }
  if (control->IsEnabledInTree()) {
    add(ATK_STATE_ENABLED);
    add(ATK_STATE_SENSITIVE);
  }
  if (control->Visible()) add(ATK_STATE_VISIBLE);
  if (Showing(*control)) add(ATK_STATE_SHOWING);
  // Forms get window states. Other windowed controls are focusable only when TabStop is set, and a
  // control that is not windowed never gets FOCUSABLE.
  if (auto* form = dynamic_cast<Form*>(control)) {
    if (tree->IsActive(form)) add(ATK_STATE_ACTIVE);
    if (form->IsModal()) add(ATK_STATE_MODAL);
  } else if (auto* win = dynamic_cast<WinControl*>(control); win && win->TabStop()) {
    add(ATK_STATE_FOCUSABLE);
  }
  if (tree->IsFocused(control)) add(ATK_STATE_FOCUSED);
  // Editable controls are all single-line entries.
  if (info.editable) {
    add(ATK_STATE_EDITABLE);
    add(ATK_STATE_SINGLE_LINE);
  }
  if (info.checkable) add(ATK_STATE_CHECKABLE);
  if (info.checked) add(ATK_STATE_CHECKED);
  if (info.selectable) add(ATK_STATE_SELECTABLE);
  if (info.selected) add(ATK_STATE_SELECTED);
  if (info.invalid) add(ATK_STATE_INVALID_ENTRY);
  return states;
}

// Results are live regions: a screen reader speaks their changes wherever the focus is.
AtkAttributeSet* GetAttributes(AtkObject* object) {
  AtkTree* tree = Tree();
  // Only live controls get attributes; the null list is an empty set to ATK.
  if (!tree || !InfoOf(object).live) return nullptr;
  const AtkLibrary& atk = tree->Atk();
  AtkAttributeSet* set = nullptr;
  for (const auto& [name, value] : {std::pair{"live", "polite"},
                                    {"container-live", "polite"},
                                    {"atomic", "true"},
                                    {"container-atomic", "true"}}) {
    // ATK frees each attribute and its two texts with g_free.
    auto* attribute = static_cast<AtkAttribute*>(atk.g_malloc0(sizeof(AtkAttribute)));
    attribute->name = atk.g_strdup(name);
    attribute->value = atk.g_strdup(value);
    // Prepending reverses the order of the four attributes.
    set = atk.g_slist_prepend(set, attribute);
  }
  return set;
}

void Finalize(GObject* object) {
  // The pointer is nulled after the delete, so anything that still reads this node's data during
  // the rest of finalisation gets null.
  delete DataOf(object);
  static_cast<AtkNode*>(static_cast<void*>(object))->data = nullptr;
  g_parent_class->finalize(object);
}

void ClassInit(gpointer klass, gpointer) {
  // ClassInit runs once for each registered type and stores the same parent every time.
  g_parent_class = static_cast<GObjectClass*>(Tree()->Atk().g_type_class_peek_parent(klass));
  auto* object_class = static_cast<GObjectClass*>(klass);
  object_class->finalize = Finalize;
  auto* atk_class = static_cast<AtkObjectClass*>(klass);
  atk_class->get_name = GetName;
  atk_class->get_description = GetDescription;
  atk_class->get_parent = GetParent;
  atk_class->get_n_children = GetNChildren;
  atk_class->ref_child = RefChild;
  atk_class->get_index_in_parent = GetIndexInParent;
  atk_class->get_role = GetRole;
  atk_class->ref_state_set = RefStateSet;
  atk_class->get_attributes = GetAttributes;
}

// --- AtkComponent ------------------------------------------------------------------------------

// The control's rectangle in window pixels (form pixels times the screen's zoom). The window's
// place on the screen is not known here, so screen coordinates are window coordinates.
Rect WindowRect(gpointer object) {
  Control* control = ControlOf(object);
  if (!control) return {};
  // Example: with zoom 2, a control at form point (10, 20) and a size of 30 by 5 gives left 20,
  // top 40, right 80 and bottom 50.
  const Point at = control->ClientToForm({0, 0});
  const int zoom = Tree()->App().GetBackend().Zoom();
  return {at.x * zoom, at.y * zoom, (at.x + control->Width()) * zoom,
          (at.y + control->Height()) * zoom};
}

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                AtkCoordType) {
  // The coordinate type is ignored, because window and screen coordinates are the same here.
  const Rect r = WindowRect(component);
  if (x) *x = r.left;
  if (y) *y = r.top;
  if (width) *width = r.Width();
  if (height) *height = r.Height();
}

gboolean GrabFocus(AtkComponent* component) {
  Control* control = ControlOf(component);
  auto* win = dynamic_cast<WinControl*>(control);
  if (!win || !win->CanFocus()) return FALSE;
  // The focus change is posted to the control rather than made inside the bridge's call, so TRUE
  // means only that it was requested.
  Tree()->PostFor(control, [](Control& c) {
    if (auto* w = dynamic_cast<WinControl*>(&c)) w->SetFocus();
  });
  return TRUE;
}

AtkLayer GetLayer(AtkComponent* component) {
  // Forms sit on the window layer and everything else on the widget layer.
  return dynamic_cast<Form*>(ControlOf(component)) ? ATK_LAYER_WINDOW : ATK_LAYER_WIDGET;
}

void ComponentInit(gpointer iface, gpointer) {
  auto* component = static_cast<AtkComponentIface*>(iface);
  component->get_extents = GetExtents;
  component->grab_focus = GrabFocus;
  component->get_layer = GetLayer;
}

// --- AtkAction -------------------------------------------------------------------------------

gboolean DoAction(AtkAction* action, gint index) {
  Control* control = ControlOf(action);
  // Only action 0 exists, matching the count of at most one that GetNActions gives.
  if (!control || index != 0) return FALSE;
  Tree()->PostFor(control, [](Control& c) { c.DoAccessibleAction(); });
  return TRUE;
}

gint GetNActions(AtkAction* action) {
  return InfoOf(action).has_action ? 1 : 0;
}

const gchar* GetActionName(AtkAction*, gint index) {
  return index == 0 ? "click" : nullptr;
}

void ActionInit(gpointer iface, gpointer) {
  auto* action = static_cast<AtkActionIface*>(iface);
  action->do_action = DoAction;
  action->get_n_actions = GetNActions;
  action->get_name = GetActionName;
  // The localized name is the same literal.
  action->get_localized_name = GetActionName;
}

// --- AtkText: offsets count characters, one per Windows-1252 byte ------------------------------

std::string TextOf(gpointer object) {
  return InfoOf(object).text;
}

// The characters start .. end (end -1: to the end), clamped to the text.
std::string Slice(const std::string& text, gint start, gint end) {
  // Example: for "abcde", start 3 and end -1 give "de"; start 7 and end 2 clamp to 5 and 5 and
  // give "".
  const gint length = gint(text.size());
  if (end < 0 || end > length) end = length;
  start = std::clamp(start, 0, length);
  if (end < start) end = start;
  return text.substr(std::size_t(start), std::size_t(end - start));
}

gchar* GetText(AtkText* object, gint start, gint end) {
  // Dup allocates the text with g_strdup because the caller frees it with g_free.
  return Dup(Cp1252ToUtf8(Slice(TextOf(object), start, end)));
}

gint GetCharacterCount(AtkText* object) {
  return gint(TextOf(object).size());
}

gint GetCaretOffset(AtkText* object) {
  // A negative caret reads as offset 0.
  return std::max(0, InfoOf(object).caret);
}

gunichar GetCharacterAtOffset(AtkText* object, gint offset) {
  const std::string text = TextOf(object);
  if (offset < 0 || std::size_t(offset) >= text.size()) return 0;
  // Each byte maps to one code point, so offsets agree with the byte count that GetCharacterCount
  // returns.
  return gunichar(Cp1252ToCodePoint(static_cast<unsigned char>(text[std::size_t(offset)])));
}

// A character for character steps; the whole text (one short line) for any larger unit.
gchar* TextAround(AtkText* object, gint offset, bool character, gint* start, gint* end) {
  const std::string text = TextOf(object);
  const gint length = gint(text.size());
  gint from = 0;
  gint to = length;
  if (character) {
    // Example: for a text of four characters, offset 1 gives 1 .. 2 and offset 9 gives the empty
    // span 4 .. 4.
    from = std::clamp(offset, 0, length);
    to = std::min(from + 1, length);
  }
  if (start) *start = from;
  if (end) *end = to;
  return Dup(Cp1252ToUtf8(Slice(text, from, to)));
}

gchar* GetStringAtOffset(AtkText* object, gint offset, AtkTextGranularity granularity, gint* start,
                         gint* end) {
  // Every unit larger than a character (word, sentence, line) gives the whole text.
  return TextAround(object, offset, granularity == ATK_TEXT_GRANULARITY_CHAR, start, end);
}

gchar* GetTextAtOffset(AtkText* object, gint offset, AtkTextBoundary boundary, gint* start,
                       gint* end) {
  return TextAround(object, offset, boundary == ATK_TEXT_BOUNDARY_CHAR, start, end);
}

AtkAttributeSet* GetRunAttributes(AtkText* object, gint, gint* start, gint* end) {
  // A single run covers the whole text and carries no attributes.
  if (start) *start = 0;
  if (end) *end = GetCharacterCount(object);
  return nullptr;
}

gint GetNSelections(AtkText*) {
  // No selection is ever reported.
  return 0;
}

void TextInit(gpointer iface, gpointer) {
  auto* text = static_cast<AtkTextIface*>(iface);
  text->get_text = GetText;
  text->get_character_count = GetCharacterCount;
  text->get_caret_offset = GetCaretOffset;
  text->get_character_at_offset = GetCharacterAtOffset;
  text->get_string_at_offset = GetStringAtOffset;
  text->get_text_at_offset = GetTextAtOffset;
  text->get_run_attributes = GetRunAttributes;
  text->get_n_selections = GetNSelections;
}

// --- AtkValue ----------------------------------------------------------------------------------

AccessibleValue ValueOf(gpointer object) {
  // A control without a value reads as a default AccessibleValue.
  return InfoOf(object).value.value_or(AccessibleValue{});
}

void SetDouble(GValue* value, double number) {
  const AtkLibrary& atk = Tree()->Atk();
  // The GValue must still be uninitialised here, as g_value_init requires.
  atk.g_value_init(value, G_TYPE_DOUBLE);
  atk.g_value_set_double(value, number);
}

void GetCurrentValue(AtkValue* object, GValue* value) {
  SetDouble(value, ValueOf(object).current);
}
void GetMaximumValue(AtkValue* object, GValue* value) {
  SetDouble(value, ValueOf(object).maximum);
}
void GetMinimumValue(AtkValue* object, GValue* value) {
  SetDouble(value, ValueOf(object).minimum);
}
void GetMinimumIncrement(AtkValue* object, GValue* value) {
  SetDouble(value, ValueOf(object).step);
}

void RequestValue(gpointer object, double number) {
  // The new value is posted to the control, as focus changes and actions are.
  Tree()->PostFor(ControlOf(object), [number](Control& c) { c.SetAccessibleValue(number); });
}

gboolean SetCurrentValue(AtkValue* object, const GValue* value) {
  // Only a double GValue is accepted. Its number is read from the union directly, since no getter
  // for it is among the loaded functions.
  if (!ControlOf(object) || !value || value->g_type != G_TYPE_DOUBLE) return FALSE;
  RequestValue(object, value->data[0].v_double);
  return TRUE;
}

void GetValueAndText(AtkValue* object, gdouble* value, gchar** text) {
  const AccessibleInfo info = InfoOf(object);
  if (value) *value = info.value.value_or(AccessibleValue{}).current;
  // The text returned with the value is the control's text, converted to UTF-8.
  if (text) *text = Dup(Cp1252ToUtf8(info.text));
}

AtkRange* GetRange(AtkValue* object) {
  const AccessibleValue value = ValueOf(object);
  // The range carries no description.
  return Tree()->Atk().atk_range_new(value.minimum, value.maximum, nullptr);
}

gdouble GetIncrement(AtkValue* object) {
  return ValueOf(object).step;
}

void SetValue(AtkValue* object, gdouble value) {
  if (ControlOf(object)) RequestValue(object, value);
}

void ValueInit(gpointer iface, gpointer) {
  auto* value = static_cast<AtkValueIface*>(iface);
  value->get_current_value = GetCurrentValue;
  value->get_maximum_value = GetMaximumValue;
  value->get_minimum_value = GetMinimumValue;
  value->get_minimum_increment = GetMinimumIncrement;
  value->set_current_value = SetCurrentValue;
  value->get_value_and_text = GetValueAndText;
  value->get_range = GetRange;
  value->get_increment = GetIncrement;
  value->set_value = SetValue;
}

// --- AtkImage ----------------------------------------------------------------------------------

const gchar* GetImageDescription(AtkImage* image) {
  // One instance carries all its interfaces, so the image is cast back to its AtkObject and
  // described like any other node.
  return GetDescription(static_cast<AtkObject*>(static_cast<void*>(image)));
}

void GetImageSize(AtkImage* image, gint* width, gint* height) {
  const Rect r = WindowRect(image);
  if (width) *width = r.Width();
  if (height) *height = r.Height();
}

void GetImagePosition(AtkImage* image, gint* x, gint* y, AtkCoordType) {
  const Rect r = WindowRect(image);
  if (x) *x = r.left;
  if (y) *y = r.top;
}

void ImageInit(gpointer iface, gpointer) {
  auto* image = static_cast<AtkImageIface*>(iface);
  image->get_image_description = GetImageDescription;
  image->get_image_size = GetImageSize;
  image->get_image_position = GetImagePosition;
}

// AtkWindow has signals only.
void WindowInit(gpointer, gpointer) {}

// --- Types -------------------------------------------------------------------------------------

void InstanceInit(GTypeInstance* instance, gpointer) {
  // Each instance gets fresh data, which NewAtkNode fills right after g_object_new.
  reinterpret_cast<AtkNode*>(instance)->data = new AtkNodeData;
}

unsigned InterfacesOf(AtkNodeData::Kind kind, const AccessibleInfo& info) {
  // Example: a spin button with a value and an action gets kAction, kText and kValue, that is 7; a
  // frame without an action gets 16.
  if (kind == AtkNodeData::Kind::kNotice) return kText;
  if (kind == AtkNodeData::Kind::kRoot) return 0;
  unsigned interfaces = 0;
  if (info.has_action) interfaces |= kAction;
  switch (info.role) {
    case AccessibleRole::kLabel:
    case AccessibleRole::kLink:
    case AccessibleRole::kEntry:
      interfaces |= kText;
      break;
    case AccessibleRole::kSpinButton:
      interfaces |= kText;
      if (info.value) interfaces |= kValue;
      break;
    case AccessibleRole::kImage:
      interfaces |= kImage;
      break;
    case AccessibleRole::kFrame:
    case AccessibleRole::kDialog:
      interfaces |= kWindow;
      break;
    default:
      break;
  }
  return interfaces;
}

GType TypeWith(const AtkLibrary& atk, unsigned interfaces) {
  // One GType is cached per combination. The name carries the bits, for example StavikAccessible7,
  // so a name is never registered twice.
  static std::map<unsigned, GType> types;
  if (auto it = types.find(interfaces); it != types.end()) return it->second;
  GTypeInfo type_info{};
  type_info.class_size = sizeof(AtkObjectClass);
  type_info.class_init = ClassInit;
  type_info.instance_size = sizeof(AtkNode);
  type_info.instance_init = InstanceInit;
  const std::string name = "StavikAccessible" + std::to_string(interfaces);
  const GType type = atk.g_type_register_static(atk.atk_object_get_type(), name.c_str(), &type_info,
                                                GTypeFlags(0));
  auto add = [&](GType interface, GInterfaceInitFunc init) {
    GInterfaceInfo interface_info{init, nullptr, nullptr};
    atk.g_type_add_interface_static(type, interface, &interface_info);
  };
  // Every type gets AtkComponent, whatever its bits.
  add(atk.atk_component_get_type(), ComponentInit);
  if (interfaces & kAction) add(atk.atk_action_get_type(), ActionInit);
  if (interfaces & kText) add(atk.atk_text_get_type(), TextInit);
  if (interfaces & kValue) add(atk.atk_value_get_type(), ValueInit);
  if (interfaces & kImage) add(atk.atk_image_get_type(), ImageInit);
  if (interfaces & kWindow) add(atk.atk_window_get_type(), WindowInit);
  types[interfaces] = type;
  return type;
}

// --- AtkUtil -----------------------------------------------------------------------------------

struct Listener {
  guint signal;
  // The signal id is kept alongside the hook id because removing the hook needs both.
  gulong hook;
};
std::map<guint, Listener>& Listeners() {
  static std::map<guint, Listener> listeners;
  return listeners;
}

// Event types come as "toolkit:Type:signal" (an ATK type or interface by its GType name) or
// "window:signal" (a signal of AtkWindow).
guint AddGlobalEventListener(GSignalEmissionHook listener, const gchar* event_type) {
  AtkTree* tree = Tree();
  if (!tree || !event_type) return 0;
  const AtkLibrary& atk = tree->Atk();
  std::vector<std::string> parts;
  std::string rest = event_type;
  for (std::size_t colon; (colon = rest.find(':')) != std::string::npos;) {
    parts.push_back(rest.substr(0, colon));
    rest = rest.substr(colon + 1);
  }
  // Example: "a:B:c" gives the parts a, B and c, so B is looked up as a type name and c as its
  // signal. One part, or four or more, gives no type and returns 0.
  parts.push_back(rest);
  GType type = 0;
  std::string signal;
  if (parts.size() == 2 && parts[0] == "window") {
    type = atk.atk_window_get_type();
    signal = parts[1];
  } else if (parts.size() == 3) {
    type = atk.g_type_from_name(parts[1].c_str());
    signal = parts[2];
  }
  if (type == 0) return 0;
  const guint signal_id = atk.g_signal_lookup(signal.c_str(), type);
  if (signal_id == 0) return 0;
  const gulong hook =
      atk.g_signal_add_emission_hook(signal_id, 0, listener, atk.g_strdup(event_type), atk.g_free);
  // Ids start at 1, because 0 reports failure to the caller.
  static guint next_id = 1;
  const guint id = next_id++;
  Listeners()[id] = {signal_id, hook};
  return id;
}

void RemoveGlobalEventListener(guint id) {
  auto it = Listeners().find(id);
  if (it == Listeners().end()) return;
  if (AtkTree* tree = Tree())
    tree->Atk().g_signal_remove_emission_hook(it->second.signal, it->second.hook);
  Listeners().erase(it);
}

// Keys go to the window's own handling only.
guint AddKeyEventListener(AtkKeySnoopFunc, gpointer) {
  // 0 reports that no key listener was added.
  return 0;
}
void RemoveKeyEventListener(guint) {}

AtkObject* GetRoot() {
  return Tree() ? Tree()->Root() : nullptr;
}

const gchar* GetToolkitName() {
  return "Stavik";
}

const gchar* GetToolkitVersion() {
  return "1.0";
}

}  // namespace

AtkObject* NewAtkNode(const AtkLibrary& atk, AtkNodeData::Kind kind, Control* control,
                      const AccessibleInfo& info) {
  // The interfaces are fixed by the info at creation. That info is stored as announced, so later
  // role queries keep matching the type.
  const GType type = TypeWith(atk, InterfacesOf(kind, info));
  auto* node = static_cast<AtkObject*>(atk.g_object_new(type, nullptr));
  AtkNodeData& data = NodeData(node);
  data.kind = kind;
  data.control = control;
  data.announced = info;
  return node;
}

AtkNodeData& NodeData(AtkObject* node) {
  // Only valid for a node that has not been finalised, since the data is null after that.
  return *DataOf(node);
}

void InstallAtkUtil(const AtkLibrary& atk) {
  // The class reference is never dropped, so these overrides stay installed for the rest of the
  // process.
  auto* util = static_cast<AtkUtilClass*>(atk.g_type_class_ref(atk.atk_util_get_type()));
  util->add_global_event_listener = AddGlobalEventListener;
  util->remove_global_event_listener = RemoveGlobalEventListener;
  util->add_key_event_listener = AddKeyEventListener;
  util->remove_key_event_listener = RemoveKeyEventListener;
  util->get_root = GetRoot;
  util->get_toolkit_name = GetToolkitName;
  util->get_toolkit_version = GetToolkitVersion;
}

}  // namespace stavik
