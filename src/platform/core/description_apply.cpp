/*
 * Applies parsed description properties to live objects. ApplyProperty resolves a dotted path to
 * the property and the object that holds it; ApplyValue then checks the parsed value's type
 * against the property kind and calls the matching typed setter. Object properties recurse into
 * ApplyProperty for nested blocks and collection items, string lists are replaced whole, and event
 * properties bind a handler method found on the context's handler object. Any other exception is
 * rethrown as a LoaderError carrying the file name and the line of the innermost property that
 * failed.
 */
#include "platform/core/description_apply.h"

#include <limits>
#include <string>
#include <vector>

#include "platform/core/collection.h"
#include "platform/core/colors.h"
#include "platform/core/errors.h"
#include "platform/core/persistent.h"
#include "platform/core/property_access.h"
#include "platform/core/string_list.h"

namespace stavik::description {

namespace {

// Marked noreturn so that the switch branches calling it need no return of their own afterwards.
[[noreturn]] void Mismatch(const PropertyInfo& property, const Value& value,
                           std::string_view expected) {
  throw PropertyError("property '" + property.Name() + "' expects " + std::string(expected) +
                      ", not " + std::string(TypeName(value.type)));
}

// Joins with ", ": the names a, b, c give "a, b, c", and no names give an empty string.
std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

// Turns a value name into its ordinal. An unknown name throws, and the message lists every allowed
// name.
int ValueIndex(const PropertyInfo& property, const std::string& name) {
  const int index = property.FindValueName(name);
  if (index < 0) {
    throw PropertyError("property '" + property.Name() + "' has no value '" + name + "' (one of " +
                        NameList(property.ValueNames()) + ")");
  }
  return index;
}

// Items are not converted: a number or identifier inside the list throws instead of becoming text.
std::vector<std::string> ListLines(const Value& value) {
  std::vector<std::string> lines;
  for (const Value& item : value.list) {
    if (item.type != Value::Type::String) {
      throw PropertyError("a string list holds strings only, not " +
                          std::string(TypeName(item.type)));
    }
    lines.push_back(item.text);
  }
  return lines;
}

void ApplyObject(const PropertyInfo& property, Persistent& owner, const Value& value,
                 const ApplyContext& context) {
  // The property is changed in place. Its getter returns the owned object, whose contents are
  // edited, and the property itself is never replaced.
  Persistent* object = property.GetObject(owner);
  if (!object) throw PropertyError("property '" + property.Name() + "' holds no object");
  switch (value.type) {
    case Value::Type::Object:
      for (const Property& nested : value.properties) ApplyProperty(*object, nested, context);
      return;
    case Value::Type::List:
      if (auto* list = dynamic_cast<StringList*>(object)) {
        list->SetLines(ListLines(value));
        return;
      }
      throw PropertyError("property '" + property.Name() + "' is not a string list");
    case Value::Type::Collection:
      if (auto* collection = dynamic_cast<Collection*>(object)) {
        // Clearing first makes the description's items replace the existing ones instead of being
        // appended, so item i of the description becomes item i.
        collection->Clear();
        for (const std::vector<Property>& item : value.items) {
          Persistent& added = collection->Add();
          for (const Property& nested : item) ApplyProperty(added, nested, context);
        }
        return;
      }
      throw PropertyError("property '" + property.Name() + "' is not a collection");
    default:
      Mismatch(property, value, "a nested object, list or collection");
  }
}

void ApplyColor(const PropertyInfo& property, Persistent& object, const Value& value) {
  // A bare identifier is read as a colour name, matched ignoring case.
  if (value.type == Value::Type::Identifier) {
    const auto color = ColorFromName(value.text);
    if (!color) throw PropertyError("unknown colour '" + value.text + "'");
    property.SetColor(object, *color);
    return;
  }
  if (value.type != Value::Type::Integer) Mismatch(property, value, "a colour");
  // Signed 32-bit numbers are accepted too: system colours are negative as signed values.
  if (value.integer < std::numeric_limits<std::int32_t>::min() ||
      value.integer > std::numeric_limits<std::uint32_t>::max()) {
    throw PropertyError("colour value " + std::to_string(value.integer) + " is out of range");
  }
  // Negative values wrap modulo 2^32, so -2147483633 becomes 0x8000000F, the clBtnFace system
  // colour.
  property.SetColor(object, static_cast<std::uint32_t>(value.integer));
}

}  // namespace

void ApplyValue(const PropertyInfo& property, Persistent& object, const Value& value,
                const ApplyContext& context) {
  switch (property.Kind()) {
    case PropertyKind::Integer:
      // A float is refused here. SetInteger itself throws PropertyError when the value is outside
      // the range of the property's C++ type.
      if (value.type != Value::Type::Integer) Mismatch(property, value, "an integer");
      property.SetInteger(object, value.integer);
      return;
    case PropertyKind::Float:
      // An integer literal is widened, so writing 3 into a Float property sets 3.0.
      if (value.type == Value::Type::Integer) {
        property.SetFloat(object, static_cast<double>(value.integer));
      } else if (value.type == Value::Type::Float) {
        property.SetFloat(object, value.real);
      } else {
        Mismatch(property, value, "a number");
      }
      return;
    case PropertyKind::Boolean:
      // SameName ignores case, so true and TRUE are accepted as well.
      if (value.type == Value::Type::Identifier && SameName(value.text, "True")) {
        property.SetBoolean(object, true);
      } else if (value.type == Value::Type::Identifier && SameName(value.text, "False")) {
        property.SetBoolean(object, false);
      } else {
        Mismatch(property, value, "True or False");
      }
      return;
    case PropertyKind::Enumeration:
      if (value.type != Value::Type::Identifier) Mismatch(property, value, "a name");
      // The ordinal is the name's position in ValueNames, matched ignoring case.
      property.SetOrdinal(object, ValueIndex(property, value.text));
      return;
    case PropertyKind::Set: {
      if (value.type != Value::Type::Set) Mismatch(property, value, "a set");
      std::uint64_t members = 0;
      for (const std::string& name : value.names) {
        // Each name sets the bit at its index: with names a, b, c, d the set [b, d] gives 0b1010,
        // that is 10. A repeated name sets the same bit again.
        members |= std::uint64_t{1} << ValueIndex(property, name);
      }
      property.SetSet(object, members);
      return;
    }
    case PropertyKind::String:
      // Only component-reference strings take a bare identifier; for any other String property an
      // identifier is a mismatch.
      if (value.type == Value::Type::Identifier && property.IsComponentReference()) {
        property.SetString(object, value.text);
        return;
      }
      if (value.type != Value::Type::String) Mismatch(property, value, "a string");
      property.SetString(object, value.text);
      return;
    case PropertyKind::Color:
      ApplyColor(property, object, value);
      return;
    case PropertyKind::Object:
      ApplyObject(property, object, value, context);
      return;
    case PropertyKind::Event: {
      if (value.type != Value::Type::Identifier) Mismatch(property, value, "a handler name");
      // Events need a context that names the object publishing the handlers.
      if (!context.handler_object) {
        throw PropertyError("event '" + property.Name() + "' needs an object publishing handlers");
      }
      const ClassInfo& handlers = context.handler_object->GetClassInfo();
      // The method is looked up through the handler object's run-time class and its ancestors, and
      // it is bound to the handler object, not to the object that owns the event.
      const MethodInfo* method = handlers.FindMethod(value.text);
      if (!method) {
        throw PropertyError("class " + handlers.Name() + " publishes no handler '" + value.text +
                            "'");
      }
      property.BindEvent(object, *method, *context.handler_object);
      return;
    }
  }
}

void ApplyProperty(Persistent& object, const Property& property, const ApplyContext& context) {
  try {
    const std::string_view path = property.path;
    const std::size_t dot = path.rfind('.');
    // A path ending in .Strings assigns a whole string list when the part before it is an object
    // property holding a StringList. Otherwise control falls through to ordinary resolution, so a
    // property that really is named Strings still works.
    if (dot != std::string_view::npos && SameName(path.substr(dot + 1), "Strings")) {
      const PropertyTarget owner = ResolvePropertyPath(object, path.substr(0, dot));
      if (owner.property->Kind() == PropertyKind::Object) {
        auto* list = dynamic_cast<StringList*>(owner.property->GetObject(*owner.object));
        if (list) {
          if (property.value.type != Value::Type::List) {
            throw PropertyError("'" + property.path + "' expects a list of strings");
          }
          list->SetLines(ListLines(property.value));
          return;
        }
      }
    }
    const PropertyTarget target = ResolvePropertyPath(object, path);
    ApplyValue(*target.property, *target.object, property.value, context);
  } catch (const LoaderError&) {
    // A LoaderError from a nested property passes through unchanged, keeping the line of the
    // innermost failure.
    throw;
  } catch (const std::exception& error) {
    // With no file name, the original exception propagates unwrapped.
    if (context.file_name.empty()) throw;
    throw LoaderError(std::string(context.file_name), property.line, error.what());
  }
}

}  // namespace stavik::description
