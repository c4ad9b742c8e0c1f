#pragma once
// Base of everything that publishes properties: components and the settings objects they own
// (a font, a chart's scale settings, a string list, a collection).

#include <string>

#include "platform/core/class_info.h"

namespace stavik {

class Persistent {
 public:
  virtual ~Persistent() = default;

  static const ClassInfo& StaticClassInfo();
  virtual const ClassInfo& GetClassInfo() const { return StaticClassInfo(); }

  const std::string& ClassName() const { return GetClassInfo().Name(); }
  bool InheritsFrom(const ClassInfo& ancestor) const {
    return GetClassInfo().InheritsFrom(ancestor);
  }

 protected:
  Persistent() = default;
  Persistent(const Persistent&) = default;
  Persistent& operator=(const Persistent&) = default;
};

}  // namespace stavik

// Declares the class information of a class derived from Persistent; define StaticClassInfo()
// in the .cpp with ClassBuilder.
#define STAVIK_CLASS_INFO()                                  \
 public:                                                     \
  static const ::stavik::ClassInfo& StaticClassInfo();       \
  const ::stavik::ClassInfo& GetClassInfo() const override { \
    return StaticClassInfo();                                \
  }
