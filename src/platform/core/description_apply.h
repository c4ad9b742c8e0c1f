#pragma once
// Stores parsed description values into published properties. Shared by the window-description
// loader and by SetPropertyFromText. Internal to the core layer.

#include <string_view>

#include "platform/core/class_info.h"
#include "platform/core/description_syntax.h"

namespace stavik::description {

// Where values come from: the file named in errors (empty: errors stay PropertyError) and the
// object whose class publishes the handlers that events name (null: events cannot be set).
struct ApplyContext {
  std::string_view file_name;
  Persistent* handler_object = nullptr;
};

// Stores `value` into `property` of `object`.
void ApplyValue(const PropertyInfo& property, Persistent& object, const Value& value,
                const ApplyContext& context);

// Resolves the property's dotted path from `object` and stores its value. A path ending in
// ".Strings" on a string list sets its lines. With a file name, any failure becomes a
// LoaderError naming the property's line.
void ApplyProperty(Persistent& object, const Property& property, const ApplyContext& context);

}  // namespace stavik::description
