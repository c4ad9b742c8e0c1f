#pragma once
// The class factory: component classes registered by name, created by name with an owner.
//
// A component class registers itself when the program starts. Its header declares the class
// with STAVIK_CLASS_INFO(); its own source file (numio2_class.cpp, say) holds the published
// properties, the names of its own enumerations and one registration object:
//
//   constexpr EnumNames<TInFormat> kInFormatNames({   // enum_names.h: (value, "name") pairs
//       {itExp, "itExp"},
//       ...
//   });
//
//   const ClassInfo& TNumIO2::StaticClassInfo() {
//     using T = TNumIO2;
//     static const ClassInfo info =
//         ClassBuilder<T>("TNumIO2", WinControl::StaticClassInfo())
//             .Creatable()
//             .Enum("FrameStyle", kFrameStyleNames, &T::FrameStyle, &T::SetFrameStyle)
//             .Enum("InputFormat", kInFormatNames, &T::InputFormat, &T::SetInputFormat)
//             .Float("Value", &T::Value, &T::SetValue)
//             .Build();
//     return info;
//   }
//
//   namespace {
//   const ClassRegistration registration(TNumIO2::StaticClassInfo());
//   }  // namespace
//
// Its folder's CMakeLists.txt lists that file with stavik_class_sources(<library> FILES
// numio2_class.cpp) instead of among the library's sources. A window description creates the
// class by name, so possibly nothing refers to the file's object code, and in a static library
// the linker would drop it together with its registration; stavik_class_sources puts it on the
// link line of everything that links the library, as stavik_embed_resources does with embedded
// files. No central list names the class.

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
