/*
 * Implements component ownership and naming. Each owner keeps its owned components in insertion
 * order in a vector, plus a map from lower-cased name to component; InsertComponent,
 * RemoveComponent and SetName keep the two in step. On destruction an owner deletes what it owns,
 * last first, and each child's destructor then takes itself out of that owner through
 * RemoveComponent. Loading is a flag that EndLoading turns into one Loaded call.
 */
#include "platform/core/component.h"

#include <algorithm>
#include <cctype>

#include "platform/core/class_builder.h"

namespace stavik {

const ClassInfo& Component::StaticClassInfo() {
  static const ClassInfo info = ClassBuilder<Component>("TComponent", Persistent::StaticClassInfo())
                                    .String("Name", &Component::Name, &Component::SetName)
                                    .Int("Tag", &Component::Tag, &Component::SetTag)
                                    .Build();
  return info;
}

namespace {

bool IsIdentifier(std::string_view name) {
  if (name.empty()) return false;
  // The characters go through unsigned char because passing a negative char to isalpha or isdigit
  // is undefined.
  auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; };
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  if (!letter(name.front())) return false;
  return std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || digit(c); });
}

}  // namespace

Component::Component(Component* owner) {
  if (owner) owner->InsertComponent(this);
}

Component::~Component() {
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

namespace {

std::string NameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = char(c + ('a' - 'A'));  // ASCII, as SameName compares
  }
  return key;
}

}  // namespace

void Component::SetName(std::string name) {
  // The comparison is case-sensitive, so a rename that only changes case, such as Button1 to
  // BUTTON1, still goes through the checks.
  if (name == name_) return;
  if (!name.empty() && !IsIdentifier(name)) {
    throw ComponentError("'" + name + "' is not a valid component name");
  }
  if (owner_ && !name.empty()) {
    Component* sibling = owner_->FindComponent(name);
    // In that case-only rename, FindComponent finds this component itself, which is not a clash.
    if (sibling && sibling != this) {
      throw ComponentError("a component named '" + name + "' already exists");
    }
  }
  if (owner_) {
    // The old key is erased before the new one is written, so a case-only rename leaves a single
    // entry under "button1".
    if (!name_.empty()) owner_->by_name_.erase(NameKey(name_));
    if (!name.empty()) owner_->by_name_[NameKey(name)] = this;
  }
  name_ = std::move(name);
}

Component* Component::GetComponent(int index) const {
  if (index < 0 || index >= ComponentCount()) {
    throw ComponentError("component index " + std::to_string(index) + " out of bounds");
  }
  return components_[index];
}

Component* Component::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  const auto found = by_name_.find(NameKey(name));
  return found == by_name_.end() ? nullptr : found->second;
}

void Component::InsertComponent(Component* component) {
  // A null component, or one this owner already holds, changes nothing.
  if (!component || component->owner_ == this) return;
  // Walks up from this component through its owners; meeting `component` on the way means
  // inserting it would close an ownership cycle, as when a form is inserted into its own child
  // panel.
  for (const Component* c = this; c; c = c->owner_) {
    if (c == component) throw ComponentError("a component cannot own itself or its owner");
  }
  // The name clash is checked before the component leaves its old owner, so a failed insertion
  // leaves it where it was.
  if (!component->name_.empty() && FindComponent(component->name_)) {
    throw ComponentError("a component named '" + component->name_ + "' already exists");
  }
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  if (!component->name_.empty()) by_name_[NameKey(component->name_)] = component;
  component->owner_ = this;
  // ComponentInserted runs only after both lists and owner_ are updated, so the override sees the
  // component fully owned.
  ComponentInserted(component);
}

void Component::RemoveComponent(Component* component) {
  // Owned components are destroyed last first: look at the back before searching.
  auto it = !components_.empty() && components_.back() == component
                ? components_.end() - 1
                : std::find(components_.begin(), components_.end(), component);
  // Removing a component that this owner does not hold does nothing.
  if (it == components_.end()) return;
  components_.erase(it);
  if (!component->name_.empty()) {
    const auto named = by_name_.find(NameKey(component->name_));
    // The map entry is erased only when it points to this component, so another entry under the
    // same key stays.
    if (named != by_name_.end() && named->second == component) by_name_.erase(named);
  }
  // owner_ is cleared before ComponentRemoved, so the override sees a component that is no longer
  // owned.
  component->owner_ = nullptr;
  ComponentRemoved(component);
}

void Component::DestroyComponents() {
  // Each deletion removes the component from the list through its destructor.
  while (!components_.empty()) delete components_.back();
}

void Component::EndLoading() {
  // Without a matching BeginLoading this returns at once, so each BeginLoading leads to at most
  // one Loaded call.
  if (!loading_) return;
  loading_ = false;
  Loaded();
}

}  // namespace stavik
