#pragma once
// Property access by name and dotted path ("Font.Name"), with values written as a window
// description writes them: 12, -1.5e3, True, alTop, [akLeft, akTop], clRed, $FF, 'text'.

#include <string>
#include <string_view>

#include "platform/core/class_info.h"

namespace stavik {

class Persistent;

// A property together with the object it belongs to.
struct PropertyTarget {
  Persistent* object;
  const PropertyInfo* property;
};

// Follows a dotted path through object properties; throws PropertyError naming the first
// unknown part or a part that is not an object property.
PropertyTarget ResolvePropertyPath(Persistent& object, std::string_view path);

// The property's value in description syntax. Object and event properties have no text:
// objects give "(ClassName)", events "" or "(assigned)".
std::string GetPropertyText(const PropertyInfo& property, const Persistent& object);
std::string GetPropertyText(Persistent& object, std::string_view path);

// Parses `value` in description syntax and stores it. An event takes the name of a handler
// published by `handler_object`'s class. Throws PropertyError for a malformed value.
void SetPropertyFromText(const PropertyInfo& property, Persistent& object, std::string_view value,
                         Persistent* handler_object = nullptr);
void SetPropertyFromText(Persistent& object, std::string_view path, std::string_view value,
                         Persistent* handler_object = nullptr);

}  // namespace stavik
