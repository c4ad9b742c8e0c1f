/*
 * Parses the whole description before the root is touched, then a Loader walks the parsed tree:
 * properties are applied in file order, and each child object is created, recorded and recursed
 * into. Every created component is remembered with its description line, so that after all entries
 * are applied EndLoading runs on the root and then on each child in creation order. On a failure,
 * every component not yet ended has its loading cancelled and the exception is passed on.
 */
#include "platform/core/window_description.h"

#include <string>
#include <vector>

#include "platform/core/class_registry.h"
#include "platform/core/component.h"
#include "platform/core/description_apply.h"
#include "platform/core/description_syntax.h"
#include "platform/core/errors.h"
#include "platform/core/resources.h"

namespace stavik {

namespace {

class Loader {
 public:
  // context_ is declared after file_name_, so it is built from the stored copy of the name rather
  // than from the caller's view.
  Loader(Component& root, std::string_view file_name)
      : root_(root), file_name_(file_name), context_{file_name_, &root} {}

  void Load(const description::Object& description) {
    CheckRootClass(description);
    root_.BeginLoading();
    try {
      Guard(description.line, [&] { root_.SetName(description.name); });
      ApplyEntries(root_, description);
    } catch (...) {
      // Half-applied components must not believe they are still loading; Loaded() is not
      // called, since their properties are incomplete.
      root_.CancelLoading();
      for (Component* component : created_) component->CancelLoading();
      throw;
    }
    // Loaded() may still find the description wrong (a page name that names no page): that is
    // a fault of the description like any other, named with the line of the object that has it.
    std::size_t next = 0;
    // If EndLoading of created_[next] throws, that component and all later ones are cancelled; a
    // failure in the root's EndLoading leaves next at 0, so every child is cancelled.
    try {
      Guard(description.line, [&] { root_.EndLoading(); });
      for (; next < created_.size(); ++next) {
        Guard(created_lines_[next], [&] { created_[next]->EndLoading(); });
      }
    } catch (...) {
      for (; next < created_.size(); ++next) created_[next]->CancelLoading();
      throw;
    }
  }

 private:
  // Turns any std::exception from `action` into a LoaderError carrying the file and `line`. A
  // LoaderError passes unchanged, so the line of the innermost object is kept; exceptions not
  // derived from std::exception pass through as they are.
  template <class Action>
  void Guard(int line, Action action) {
    try {
      action();
    } catch (const LoaderError&) {
      throw;
    } catch (const std::exception& error) {
      throw LoaderError(file_name_, line, error.what());
    }
  }

  void CheckRootClass(const description::Object& description) const {
    // Walks from the root's own class up through its parents, so the description may name any of
    // them.
    for (const ClassInfo* c = &root_.GetClassInfo(); c; c = c->Parent()) {
      if (SameName(c->Name(), description.class_name)) return;
    }
    throw LoaderError(
        file_name_, description.line,
        "the description is for class " + description.class_name + ", not " + root_.ClassName());
  }

  void ApplyEntries(Component& component, const description::Object& description) {
    for (const description::Object::Entry& entry : description.entries) {
      if (entry.property) {
        description::ApplyProperty(component, *entry.property, context_);
      } else {
        CreateChild(component, *entry.child);
      }
    }
  }

  void CreateChild(Component& parent, const description::Object& description) {
    const ClassInfo* info = FindComponentClass(description.class_name);
    if (!info) {
      throw LoaderError(file_name_, description.line, "unknown class " + description.class_name);
    }
    Component* child = nullptr;
    // The child is recorded before BeginLoading, so if any later step here or in its entries
    // throws, Load's handler still cancels its loading. The owner is always the root; the parent
    // is the enclosing component.
    Guard(description.line, [&] {
      child = info->Create(&root_);
      created_.push_back(child);
      created_lines_.push_back(description.line);
      child->BeginLoading();
      child->SetName(description.name);
      child->SetParentComponent(&parent);
    });
    ApplyEntries(*child, description);
  }

  Component& root_;
  std::string file_name_;
  description::ApplyContext context_;
  std::vector<Component*> created_;
  std::vector<int> created_lines_;  // the description line of each created component
};

}  // namespace

void LoadComponent(Component& root, std::string_view text, std::string_view file_name) {
  const description::Object description = description::ParseDescription(text, file_name);
  Loader(root, file_name).Load(description);
}

void LoadComponentFromResource(Component& root, std::string_view resource_name) {
  const std::string* text = FindResource(resource_name);
  if (!text) throw LoaderError(std::string(resource_name), 0, "no embedded file of this name");
  LoadComponent(root, *text, resource_name);
}

}  // namespace stavik
