#pragma once
// The syntax of window descriptions: the parsed tree, built completely before anything is
// applied, so that a malformed file changes nothing. Internal to the core layer.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stavik::description {

struct Property;

struct Value {
  enum class Type { Integer, Float, String, Identifier, Set, List, Collection, Object };
  Type type = Type::Integer;
  int line = 0;
  std::int64_t integer = 0;
  double real = 0;
  std::string text;                          // String (Windows-1252), Identifier
  std::vector<std::string> names;            // Set members
  std::vector<Value> list;                   // List items
  std::vector<std::vector<Property>> items;  // Collection items
  std::vector<Property> properties;          // nested Object
};

struct Property {
  std::string path;  // "Caption", "Font.Name"
  Value value;
  int line = 0;
};

// One `object Name: Class ... end` block: its properties and children in file order.
struct Object {
  struct Entry {
    std::unique_ptr<Property> property;  // exactly one of the two is set
    std::unique_ptr<Object> child;
  };
  std::string name;
  std::string class_name;
  int line = 0;
  std::vector<Entry> entries;
};

// Parses a whole description. Throws LoaderError naming `file_name` and the line.
Object ParseDescription(std::string_view text, std::string_view file_name);

// Parses one value, e.g. "[akLeft, akTop]" or "'text'". Throws PropertyError.
Value ParseValue(std::string_view text);

std::string_view TypeName(Value::Type type);

}  // namespace stavik::description
