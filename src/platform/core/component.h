#pragma once
// Components: named objects with an owner. The owner deletes what it owns; deleting a
// component removes it from its owner. A window owns every component its description creates.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/persistent.h"

namespace stavik {

class Component : public Persistent {
  STAVIK_CLASS_INFO()

 public:
  // Joins `owner`'s owned list when `owner` is not null.
  explicit Component(Component* owner = nullptr);
  ~Component() override;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Component* Owner() const { return owner_; }

  // A name is empty or an identifier (letter or underscore, then letters, digits,
  // underscores); siblings under one owner have different names, ignoring case.
  // Throws ComponentError otherwise.
  const std::string& Name() const { return name_; }
  void SetName(std::string name);

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // Throws ComponentError for an index outside 0 .. ComponentCount() - 1.
  Component* GetComponent(int index) const;
  // An owned component by name, ignoring case; nullptr when there is none.
  Component* FindComponent(std::string_view name) const;
  // An owned component by name that must exist and be a T; throws ComponentError otherwise.
  template <class T>
  T& RequireComponent(std::string_view name) const;

  // Takes ownership of `component`, releasing it from its previous owner.
  void InsertComponent(Component* component);
  // Releases ownership of `component`: the caller now owns it.
  void RemoveComponent(Component* component);
  // Deletes every owned component, the last one first. Descendants whose owned components
  // need their own parts may call this early in their destructor.
  void DestroyComponents();

  // Loading state: set while a window description is applied. EndLoading() clears it and then
  // calls Loaded(), so inside Loaded() IsLoading() is already false.
  bool IsLoading() const { return loading_; }
  void BeginLoading() { loading_ = true; }
  void EndLoading();
  // Called once when loading completes; the place to act on the loaded property values.
  virtual void Loaded() {}
  // Abandons loading after a failure: clears the state without calling Loaded().
  void CancelLoading() { loading_ = false; }

  // Told when a component joins or leaves this one's owned list (also when it is deleted), so
  // that an owner holding pointers to what it owns (a form's focused control) can drop them.
  // During the owner's own destruction the owner's overrides are no longer called.
  virtual void ComponentInserted(Component* component) { (void)component; }
  virtual void ComponentRemoved(Component* component) { (void)component; }

  // The visual parent during loading: the component whose `object ... end` block encloses
  // this one. Controls override it to take their place in the parent's children.
  virtual void SetParentComponent(Component* parent) { (void)parent; }

 private:
  Component* owner_ = nullptr;
  std::string name_;
  int tag_ = 0;
  bool loading_ = false;
  std::vector<Component*> components_;
  // The named ones among them by lower-case name, so that finding one, and checking a new name
  // for uniqueness, does not search them all (which made loading many controls quadratic).
  std::unordered_map<std::string, Component*> by_name_;
};

template <class T>
T& Component::RequireComponent(std::string_view name) const {
  Component* found = FindComponent(name);
  if (!found) throw ComponentError("component '" + std::string(name) + "' not found");
  T* typed = dynamic_cast<T*>(found);
  if (!typed) {
    throw ComponentError("component '" + std::string(name) + "' is a " + found->ClassName() +
                         ", not the expected class");
  }
  return *typed;
}

}  // namespace stavik
