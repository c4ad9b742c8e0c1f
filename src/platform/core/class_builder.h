#pragma once
// Builds a ClassInfo in one readable block per class:
//
//   const ClassInfo& Panel::StaticClassInfo() {
//     static const ClassInfo info = ClassBuilder<Panel>("TPanel", Control::StaticClassInfo())
//         .Creatable()
//         .Enum("BevelOuter", kPanelBevelNames, &Panel::BevelOuter, &Panel::SetBevelOuter)
//         .Object("Font", &Panel::Font)
//         .Event("OnClick", &Panel::OnClick)
//         .Build();
//     return info;
//   }
//
// Getters and setters are anything std::invoke can call on the object: member functions,
// data members or lambdas taking the object. Pass nullptr as setter for a read-only property.
// Enumerations name their values with an EnumNames table (enum_names.h); a component class
// registers itself with a ClassRegistration (class_registry.h).

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/class_info.h"
#include "platform/core/enum_names.h"
#include "platform/core/errors.h"
#include "platform/core/event.h"
#include "platform/core/persistent.h"

namespace stavik {

namespace class_builder_detail {

template <class T>
struct EventTraits : std::false_type {};
template <class... Args>
struct EventTraits<Event<Args...>> : std::true_type {};

template <class T, class... Args>
BoundHandler BindMethod(Persistent& object, void (T::*method)(Args...)) {
  T& target = static_cast<T&>(object);
  return std::function<void(Args...)>(
      [&target, method](Args... args) { (target.*method)(std::forward<Args>(args)...); });
}

}  // namespace class_builder_detail

template <class T>
class ClassBuilder {
 public:
  ClassBuilder(std::string name, const ClassInfo& parent) : info_(std::move(name), &parent) {
    static_assert(std::is_base_of_v<Persistent, T>);
  }

  // Components created by name need a constructor taking the owner.
  ClassBuilder& Creatable() {
    info_.SetFactory([](Component* owner) -> Component* { return new T(owner); });
    return *this;
  }

  template <class Getter, class Setter = std::nullptr_t>
  ClassBuilder& Int(std::string name, Getter getter, Setter setter = nullptr) {
    using Value = ValueOf<Getter>;
    static_assert(std::is_integral_v<Value> && !std::is_same_v<Value, bool>);
    PropertyAccessors a = OrdinalAccessors<Value>(getter, setter);
    a.min_ordinal = static_cast<std::int64_t>(std::numeric_limits<Value>::min());
    a.max_ordinal = std::numeric_limits<Value>::max() > std::numeric_limits<std::int64_t>::max()
                        ? std::numeric_limits<std::int64_t>::max()
                        : static_cast<std::int64_t>(std::numeric_limits<Value>::max());
    return Add(std::move(name), PropertyKind::Integer, {}, std::move(a));
  }

  template <class Getter, class Setter = std::nullptr_t>
  ClassBuilder& Float(std::string name, Getter getter, Setter setter = nullptr) {
    using Value = ValueOf<Getter>;
    static_assert(std::is_floating_point_v<Value>);
    PropertyAccessors a;
    a.get_float = [getter](const Persistent& o) {
      return static_cast<double>(std::invoke(getter, static_cast<const T&>(o)));
    };
    if constexpr (!std::is_null_pointer_v<Setter>) {
      a.set_float = [setter](Persistent& o, double v) {
        Assign(setter, static_cast<T&>(o), static_cast<Value>(v));
      };
    }
    return Add(std::move(name), PropertyKind::Float, {}, std::move(a));
  }

  template <class Getter, class Setter = std::nullptr_t>
  ClassBuilder& Bool(std::string name, Getter getter, Setter setter = nullptr) {
    static_assert(std::is_same_v<ValueOf<Getter>, bool>);
    return Add(std::move(name), PropertyKind::Boolean, {}, OrdinalAccessors<bool>(getter, setter));
  }

  // An enumeration property of type E, its values named by `names`.
  template <class E, class Getter, class Setter = std::nullptr_t>
  ClassBuilder& Enum(std::string name, const EnumNames<E>& names, Getter getter,
                     Setter setter = nullptr) {
    static_assert(std::is_same_v<ValueOf<Getter>, E>, "the names are of another enumeration");
    return Add(std::move(name), PropertyKind::Enumeration, names.Names(),
               OrdinalAccessors<E>(getter, setter));
  }

  // A list of names for a property held as an integer, whose ordinal i is named
  // value_names[i] (an enumeration type takes an EnumNames table instead).
  template <class Getter, class Setter = std::nullptr_t>
  ClassBuilder& Enum(std::string name, std::vector<std::string> value_names, Getter getter,
                     Setter setter = nullptr) {
    return Add(std::move(name), PropertyKind::Enumeration, std::move(value_names),
               OrdinalAccessors<ValueOf<Getter>>(getter, setter));
  }

  // A set held as an unsigned bit mask: bit i is member names[i], for the values i of the
  // enumeration E.
  template <class E, class Getter, class Setter = std::nullptr_t>
  ClassBuilder& Set(std::string name, const EnumNames<E>& names, Getter getter,
                    Setter setter = nullptr) {
    return Set(std::move(name), names.Names(), getter, setter);
  }

  // A set held as an unsigned bit mask: bit i is member value_names[i] (at most 64).
  template <class Getter, class Setter = std::nullptr_t>
  ClassBuilder& Set(std::string name, std::vector<std::string> value_names, Getter getter,
                    Setter setter = nullptr) {
    static_assert(std::is_unsigned_v<ValueOf<Getter>>);
    if (value_names.size() > sizeof(ValueOf<Getter>) * 8) {
      throw PropertyError("set property '" + name + "' has more members than its type has bits");
    }
    return Add(std::move(name), PropertyKind::Set, std::move(value_names),
               OrdinalAccessors<ValueOf<Getter>>(getter, setter));
  }

  template <class Getter, class Setter = std::nullptr_t>
  ClassBuilder& String(std::string name, Getter getter, Setter setter = nullptr) {
    return Add(std::move(name), PropertyKind::String, {}, StringAccessors(getter, setter));
  }

  // A reference to another component by its name, held as a string property (the owner
  // resolves it, typically in Loaded()). Descriptions write the name bare or quoted.
  template <class Getter, class Setter = std::nullptr_t>
  ClassBuilder& Reference(std::string name, Getter getter, Setter setter = nullptr) {
    PropertyAccessors a = StringAccessors(getter, setter);
    a.names_component = true;
    return Add(std::move(name), PropertyKind::String, {}, std::move(a));
  }

  // A colour: 0x00BBGGRR, or 0x80000000 plus a system colour index.
  template <class Getter, class Setter = std::nullptr_t>
  ClassBuilder& Color(std::string name, Getter getter, Setter setter = nullptr) {
    static_assert(std::is_same_v<ValueOf<Getter>, std::uint32_t>);
    return Add(std::move(name), PropertyKind::Color, {},
               OrdinalAccessors<std::uint32_t>(getter, setter));
  }

  // An owned settings object; the getter returns a pointer or reference to it.
  template <class Getter>
  ClassBuilder& Object(std::string name, Getter getter) {
    PropertyAccessors a;
    a.get_object = [getter](Persistent& o) -> Persistent* {
      decltype(auto) object = std::invoke(getter, static_cast<T&>(o));
      if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(object)>>) {
        return object;
      } else {
        return &object;
      }
    };
    return Add(std::move(name), PropertyKind::Object, {}, std::move(a));
  }

  // An event; the accessor yields a reference to an Event<Args...> member.
  template <class Accessor>
  ClassBuilder& Event(std::string name, Accessor accessor) {
    using EventType = std::remove_cvref_t<std::invoke_result_t<Accessor, T&>>;
    static_assert(class_builder_detail::EventTraits<EventType>::value);
    PropertyAccessors a;
    a.event_signature = typeid(typename EventType::Signature);
    a.set_event = [accessor](Persistent& o, const BoundHandler& handler) {
      auto& event = std::invoke(accessor, static_cast<T&>(o));
      if (!handler.has_value()) {
        event.Clear();
      } else {
        event = std::any_cast<typename EventType::Function>(handler);
      }
    };
    a.event_assigned = [accessor](const Persistent& o) {
      return static_cast<bool>(std::invoke(accessor, const_cast<T&>(static_cast<const T&>(o))));
    };
    return Add(std::move(name), PropertyKind::Event, {}, std::move(a));
  }

  // A handler method that window descriptions can wire to events by name.
  template <class... Args>
  ClassBuilder& Handler(std::string name, void (T::*method)(Args...)) {
    info_.AddMethod(MethodInfo(std::move(name), typeid(void(Args...)), [method](Persistent& o) {
      return class_builder_detail::BindMethod(o, method);
    }));
    return *this;
  }

  ClassInfo Build() { return std::move(info_); }

 private:
  template <class Getter>
  using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;

  template <class Setter, class Value>
  static void Assign(const Setter& setter, T& object, Value&& value) {
    if constexpr (std::is_member_object_pointer_v<Setter>) {
      object.*setter = std::forward<Value>(value);
    } else {
      std::invoke(setter, object, std::forward<Value>(value));
    }
  }

  template <class Getter, class Setter>
  static PropertyAccessors StringAccessors(Getter getter, Setter setter) {
    static_assert(std::is_convertible_v<ValueOf<Getter>, std::string>);
    PropertyAccessors a;
    a.get_string = [getter](const Persistent& o) {
      return std::string(std::invoke(getter, static_cast<const T&>(o)));
    };
    if constexpr (!std::is_null_pointer_v<Setter>) {
      a.set_string = [setter](Persistent& o, std::string v) {
        Assign(setter, static_cast<T&>(o), std::move(v));
      };
    }
    return a;
  }

  template <class Value, class Getter, class Setter>
  static PropertyAccessors OrdinalAccessors(Getter getter, Setter setter) {
    PropertyAccessors a;
    a.get_ordinal = [getter](const Persistent& o) {
      return static_cast<std::int64_t>(std::invoke(getter, static_cast<const T&>(o)));
    };
    if constexpr (!std::is_null_pointer_v<Setter>) {
      a.set_ordinal = [setter](Persistent& o, std::int64_t v) {
        Assign(setter, static_cast<T&>(o), static_cast<Value>(v));
      };
    }
    return a;
  }

  ClassBuilder& Add(std::string name, PropertyKind kind, std::vector<std::string> value_names,
                    PropertyAccessors accessors) {
    accessors.accepts = [](const Persistent& o) { return dynamic_cast<const T*>(&o) != nullptr; };
    // An object whose class information descends from T's is a T: every class with properties
    // declares its own. Far cheaper than the cast, which then decides only the rest.
    accessors.accepts_class = [](const ClassInfo& c) {
      return c.InheritsFrom(T::StaticClassInfo());
    };
    info_.AddProperty(
        PropertyInfo(std::move(name), kind, std::move(value_names), std::move(accessors)));
    return *this;
  }

  ClassInfo info_;
};

}  // namespace stavik
