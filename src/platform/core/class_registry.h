#pragma once
// The class factory: component classes registered by name, created by name with an owner.
// Libraries register their classes explicitly (e.g. a RegisterStandardControls() function),
// since a static library's unreferenced object files never run their static initialisers.

#include <initializer_list>
#include <string_view>

#include "platform/core/class_info.h"

namespace stavik {

class Component;

// Registers a creatable class. Registering the same class again does nothing; another class of
// the same name (ignoring case) or a class without a factory throws ComponentError.
void RegisterComponentClass(const ClassInfo& info);
void RegisterComponentClasses(std::initializer_list<const ClassInfo*> infos);

// The registered class of that name (ignoring case), or nullptr.
const ClassInfo* FindComponentClass(std::string_view class_name);

// Creates a component of a registered class, owned by `owner` (null: the caller owns it).
// Throws ComponentError for an unknown class.
Component* CreateComponent(std::string_view class_name, Component* owner);

}  // namespace stavik
