/*
 * Keeps one process-wide list of creatable component classes so that a loader can create a
 * component from a class name it reads. Registration rejects classes without a factory and name
 * clashes, lookup searches the list in order ignoring ASCII case, and CreateComponent joins the
 * lookup to the class's factory.
 */
#include "platform/core/class_registry.h"

#include <string>
#include <vector>

#include "platform/core/errors.h"

namespace stavik {

namespace {

// A function-local static is built on first use, so registrations made from other files' static
// initializers find it constructed whatever order those initializers run in.
std::vector<const ClassInfo*>& Registry() {
  static std::vector<const ClassInfo*> classes;
  return classes;
}

}  // namespace

void RegisterComponentClass(const ClassInfo& info) {
  if (!info.IsCreatable()) {
    throw ComponentError("class " + info.Name() + " has no factory and cannot be registered");
  }
  // Because the lookup ignores case, TButton and tbutton clash unless both names belong to the
  // same ClassInfo object.
  if (const ClassInfo* known = FindComponentClass(info.Name())) {
    if (known == &info) return;
    throw ComponentError("another class named " + info.Name() + " is already registered");
  }
  Registry().push_back(&info);
}

void RegisterComponentClasses(std::initializer_list<const ClassInfo*> infos) {
  for (const ClassInfo* info : infos) RegisterComponentClass(*info);
}

const ClassInfo* FindComponentClass(std::string_view class_name) {
  for (const ClassInfo* info : Registry()) {
    if (SameName(info->Name(), class_name)) return info;
  }
  return nullptr;
}

Component* CreateComponent(std::string_view class_name, Component* owner) {
  const ClassInfo* info = FindComponentClass(class_name);
  if (!info) throw ComponentError("unknown class " + std::string(class_name));
  return info->Create(owner);
}

}  // namespace stavik
