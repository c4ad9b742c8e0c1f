#pragma once
// The names window descriptions use for the values of an enumeration, written as
// (value, "name") pairs:
//
//   enum TFrameStyle : std::uint8_t { fsNone, fsSimple, fsLowered, fsRaised, fsEmbossed, fsEngraved
//   }; constexpr std::size_t EnumSize(TFrameStyle) { return fsEngraved + 1; }
//
//   inline constexpr EnumNames<TFrameStyle> kFrameStyleNames({
//       {fsNone, "fsNone"}, {fsSimple, "fsSimple"}, ...});
//
// EnumSize, declared next to the enumeration (found by argument-dependent lookup, so headers
// that must not include this one can declare it too), says how many values it has. A table
// with a pair too few or too many, a value named twice or a value outside the enumeration does
// not compile. The pairs may come in any order; the table is indexed by value.

#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace stavik {

template <class E>
concept NamedEnumeration = std::is_enum_v<E> && requires(E value) {
  { EnumSize(value) } -> std::convertible_to<std::size_t>;
};

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

template <NamedEnumeration E>
class EnumNames {
 public:
  static constexpr std::size_t kSize = EnumSize(E{});

  // The checks run while compiling: a failing one is an error at the offending table. (A throw
  // in a consteval function is no constant expression, so the compiler points at it.)
  template <std::size_t N>
  consteval EnumNames(const EnumName<E> (&pairs)[N]) {
    static_assert(N == kSize, "one (value, \"name\") pair for every value of the enumeration");
    for (const EnumName<E>& pair : pairs) {
      const auto index = static_cast<std::size_t>(pair.value);
      if (index >= kSize) throw "a value outside the enumeration";
      if (!names_[index].empty()) throw "a value named twice";
      if (pair.name.empty()) throw "an empty name";
      names_[index] = pair.name;
    }
  }

  constexpr std::string_view operator[](E value) const {
    return names_[static_cast<std::size_t>(value)];
  }

  // The names in value order, as the class information keeps them.
  std::vector<std::string> Names() const { return {names_.begin(), names_.end()}; }

 private:
  std::array<std::string_view, kSize> names_{};
};

}  // namespace stavik
