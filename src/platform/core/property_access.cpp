/*
 * Reads and writes published properties as text in the window-description syntax.
 * ResolvePropertyPath walks a dotted path through object properties to the object and property it
 * names. GetPropertyText formats a value the way a description writes it. SetPropertyFromText
 * parses text with description::ParseValue and stores it through description::ApplyValue. Both
 * text functions resolve the path first and then work on the resolved property and object.
 */
#include "platform/core/property_access.h"

#include <charconv>
#include <cstdio>

#include "platform/base/cp1252.h"
#include "platform/core/colors.h"
#include "platform/core/description_apply.h"
#include "platform/core/errors.h"
#include "platform/core/persistent.h"

namespace stavik {

// For "Font.Name", it finds Font on `object`, requires it to be an object property and follows
// GetObject, then finds Name on the held object and returns that pair.
PropertyTarget ResolvePropertyPath(Persistent& object, std::string_view path) {
  Persistent* current = &object;
  for (;;) {
    const std::size_t dot = path.find('.');
    const std::string_view part = path.substr(0, dot);
    const PropertyInfo* property = current->GetClassInfo().FindProperty(part);
    if (!property) {
      throw PropertyError("class " + current->ClassName() + " has no property '" +
                          std::string(part) + "'");
    }
    if (dot == std::string_view::npos) return {current, property};
    if (property->Kind() != PropertyKind::Object) {
      throw PropertyError("property '" + std::string(part) + "' of class " + current->ClassName() +
                          " is not an object property");
    }
    current = property->GetObject(*current);
    if (!current) throw PropertyError("property '" + std::string(part) + "' holds no object");
    path.remove_prefix(dot + 1);
  }
}

}  // namespace stavik

namespace stavik {

namespace {

// Bytes that the description syntax writes as #nnn: controls and the five bytes Windows-1252
// leaves undefined. The rest goes between quotes, as UTF-8.
bool NeedsByteCode(unsigned char byte) {
  return byte < 32 || byte == 127 || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
         byte == 0x9D;
}

// Switches between quoted runs and #nnn codes, so a'b followed by CR LF becomes 'a''b'#13#10. Each
// byte is converted from Windows-1252 to UTF-8 so that ParseValue reads it back unchanged. Empty
// text gives ''.
std::string QuoteString(std::string_view text) {
  std::string result;
  bool quoted = false;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (NeedsByteCode(byte)) {
      if (quoted) result += '\'';
      quoted = false;
      result += '#' + std::to_string(byte);
      continue;
    }
    if (!quoted) result += '\'';
    quoted = true;
    if (c == '\'') result += '\'';
    result += Cp1252ToUtf8(std::string_view(&c, 1));
  }
  if (quoted) result += '\'';
  return result.empty() ? "''" : result;
}

// The shortest text that reads back as the same double.
std::string FloatText(double value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, error == std::errc() ? end : buffer);
}

}  // namespace

std::string GetPropertyText(const PropertyInfo& property, const Persistent& object) {
  switch (property.Kind()) {
    case PropertyKind::Integer:
      return std::to_string(property.GetInteger(object));
    case PropertyKind::Float:
      return FloatText(property.GetFloat(object));
    case PropertyKind::Boolean:
      return property.GetBoolean(object) ? "True" : "False";
    case PropertyKind::Enumeration: {
      const int ordinal = property.GetOrdinal(object);
      const auto& names = property.ValueNames();
      // An ordinal with no name is written as its number.
      if (ordinal >= 0 && ordinal < static_cast<int>(names.size())) return names[ordinal];
      return std::to_string(ordinal);
    }
    case PropertyKind::Set: {
      const std::uint64_t members = property.GetSet(object);
      const auto& names = property.ValueNames();
      std::string text = "[";
      // Bit i of the mask selects names[i], so mask 0b101 with names a, b, c gives "[a, c]"; only
      // the first 64 names can be members.
      for (std::size_t i = 0; i < names.size() && i < 64; ++i) {
        if (!(members & (std::uint64_t{1} << i))) continue;
        if (text.size() > 1) text += ", ";
        text += names[i];
      }
      return text + "]";
    }
    case PropertyKind::String: {
      std::string text = property.GetString(object);
      // A component name is an identifier, written bare as descriptions write it.
      if (property.IsComponentReference() && !text.empty()) return text;
      return QuoteString(text);
    }
    case PropertyKind::Color: {
      const std::uint32_t color = property.GetColor(object);
      if (auto name = ColorName(color)) return std::string(*name);
      char buffer[16];
      // A color without a name is written in hexadecimal, so 0x00FF8000 gives "$00FF8000".
      std::snprintf(buffer, sizeof buffer, "$%08X", static_cast<unsigned>(color));
      return buffer;
    }
    case PropertyKind::Object: {
      const Persistent* held = property.GetObject(object);
      // Object and event properties give markers such as "(TFont)" or "(assigned)" rather than
      // text that could be set back.
      return held ? "(" + held->ClassName() + ")" : "(none)";
    }
    case PropertyKind::Event:
      return property.HasHandler(object) ? "(assigned)" : "";
  }
  return "";
}

std::string GetPropertyText(Persistent& object, std::string_view path) {
  PropertyTarget target = ResolvePropertyPath(object, path);
  return GetPropertyText(*target.property, *target.object);
}

void SetPropertyFromText(const PropertyInfo& property, Persistent& object, std::string_view value,
                         Persistent* handler_object) {
  const description::Value parsed = description::ParseValue(value);
  // With an empty file name, failures stay PropertyError; with a null handler_object, events
  // cannot be set.
  description::ApplyValue(property, object, parsed,
                          {.file_name = {}, .handler_object = handler_object});
}

void SetPropertyFromText(Persistent& object, std::string_view path, std::string_view value,
                         Persistent* handler_object) {
  PropertyTarget target = ResolvePropertyPath(object, path);
  SetPropertyFromText(*target.property, *target.object, value, handler_object);
}

}  // namespace stavik
