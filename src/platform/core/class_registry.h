#pragma once
// The class factory: component classes registered by name, created by name with an owner.
//
// A component class registers itself when the program starts. Its own source file ends its
// class information with one registration object:
//
//   // numio2_class.cpp
//   const ClassInfo& TNumIO2::StaticClassInfo() {
//     using T = TNumIO2;
//     static const ClassInfo info =
//         ClassBuilder<T>("TNumIO2", WinControl::StaticClassInfo())
//             .Creatable()
//             .Enum("FrameStyle", kFrameStyleNames, &T::FrameStyle, &T::SetFrameStyle)
//             .Float("Value", &T::Value, &T::SetValue)
//             .Build();
//     return info;
//   }
//
//   namespace {
//   const ClassRegistration registration(TNumIO2::StaticClassInfo());
//   }
//
// and its folder's CMakeLists.txt lists that file with stavik_class_sources(<library> FILES
// numio2_class.cpp) instead of among the library's sources. Nothing may refer to the file's
// object code (a window description creates the class by name), so in a static library the
// linker would drop it with its registration; stavik_class_sources puts it on the link line of
// everything that links the library, as the embedded files are.

#include <initializer_list>
#include <string_view>

#include "platform/core/class_info.h"

namespace stavik {

class Component;

// Registers a creatable class. Registering the same class again does nothing; another class of
// the same name (ignoring case) or a class without a factory throws ComponentError.
void RegisterComponentClass(const ClassInfo& info);
void RegisterComponentClasses(std::initializer_list<const ClassInfo*> infos);

// Registers a class while the program starts; see the top of this file.
class ClassRegistration {
 public:
  explicit ClassRegistration(const ClassInfo& info) { RegisterComponentClass(info); }
};

// The registered class of that name (ignoring case), or nullptr.
const ClassInfo* FindComponentClass(std::string_view class_name);

// Creates a component of a registered class, owned by `owner` (null: the caller owns it).
// Throws ComponentError for an unknown class.
Component* CreateComponent(std::string_view class_name, Component* owner);

}  // namespace stavik
