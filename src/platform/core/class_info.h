#pragma once
// Run-time class information: the published properties and handler methods of a class, its
// ancestor and, for components, its factory. Built once per class with ClassBuilder
// (class_builder.h) and shared by the window-description loader and the translator.

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace stavik {

class Persistent;
class Component;
class ClassInfo;

enum class PropertyKind { Integer, Float, Boolean, Enumeration, Set, String, Color, Object, Event };

std::string_view PropertyKindName(PropertyKind kind);

// A bound handler: a std::function of the handler's signature, wrapped in std::any.
using BoundHandler = std::any;

// A published handler method, e.g. a window's "niProbZCritChange". Binding it to an object of
// its class gives a callable of its signature that an event of the same signature accepts.
class MethodInfo {
 public:
  MethodInfo(std::string name, std::type_index signature,
             std::function<BoundHandler(Persistent&)> bind)
      : name_(std::move(name)), signature_(signature), bind_(std::move(bind)) {}

  const std::string& Name() const { return name_; }
  std::type_index Signature() const { return signature_; }
  BoundHandler Bind(Persistent& object) const { return bind_(object); }

 private:
  std::string name_;
  std::type_index signature_;
  std::function<BoundHandler(Persistent&)> bind_;
};

// Type-erased accessors of one property. Only the pair that belongs to the property's kind is
// set; a missing setter makes the property read-only. Ordinal covers Integer, Boolean,
// Enumeration (the ordinal), Set (bit i for name i) and Color (the 32-bit value).
struct PropertyAccessors {
  std::function<std::int64_t(const Persistent&)> get_ordinal;
  std::function<void(Persistent&, std::int64_t)> set_ordinal;
  std::int64_t min_ordinal = 0;  // range of the C++ type behind an Integer property
  std::int64_t max_ordinal = 0;
  std::function<double(const Persistent&)> get_float;
  std::function<void(Persistent&, double)> set_float;
  std::function<std::string(const Persistent&)> get_string;
  std::function<void(Persistent&, std::string)> set_string;
  std::function<Persistent*(Persistent&)> get_object;
  std::function<void(Persistent&, const BoundHandler&)> set_event;  // empty any clears
  std::function<bool(const Persistent&)> event_assigned;
  std::type_index event_signature = typeid(void);
  // A string property that names another component of the window (a page control's
  // ActivePage): descriptions may write the name bare, ActivePage = TabSheet1.
  bool names_component = false;
  // Whether an object is of the declaring class (the accessors cast to it), and whether every
  // object whose class information is this one is (a cheaper answer, asked first).
  std::function<bool(const Persistent&)> accepts;
  std::function<bool(const ClassInfo&)> accepts_class;
};

// One published property. The typed accessors throw PropertyError when the property is of
// another kind, is read-only, or the value does not fit (an integer outside the C++ type's
// range, an ordinal without a name, a set bit without a name).
class PropertyInfo {
 public:
  PropertyInfo(std::string name, PropertyKind kind, std::vector<std::string> value_names,
               PropertyAccessors accessors);

  const std::string& Name() const { return name_; }
  PropertyKind Kind() const { return kind_; }
  // The names of an enumeration's values or of a set's members, in ordinal order.
  const std::vector<std::string>& ValueNames() const { return value_names_; }
  bool IsReadOnly() const;
  // A String property whose value is the name of a component (see ClassBuilder::Reference).
  bool IsComponentReference() const { return accessors_.names_component; }

  std::int64_t GetInteger(const Persistent& object) const;
  void SetInteger(Persistent& object, std::int64_t value) const;
  double GetFloat(const Persistent& object) const;
  void SetFloat(Persistent& object, double value) const;
  bool GetBoolean(const Persistent& object) const;
  void SetBoolean(Persistent& object, bool value) const;
  int GetOrdinal(const Persistent& object) const;  // Enumeration
  void SetOrdinal(Persistent& object, int ordinal) const;
  std::uint64_t GetSet(const Persistent& object) const;  // bit i: member ValueNames()[i]
  void SetSet(Persistent& object, std::uint64_t members) const;
  std::string GetString(const Persistent& object) const;
  void SetString(Persistent& object, std::string value) const;
  std::uint32_t GetColor(const Persistent& object) const;
  void SetColor(Persistent& object, std::uint32_t value) const;
  // The owned settings object (a font, a scale's settings, a string list, a collection).
  Persistent* GetObject(Persistent& object) const;
  const Persistent* GetObject(const Persistent& object) const;
  // Binds the handler `method` of `handler_object` to this event of `object`; throws
  // PropertyError when the handler's signature differs from the event's.
  void BindEvent(Persistent& object, const MethodInfo& method, Persistent& handler_object) const;
  void ClearEvent(Persistent& object) const;
  bool HasHandler(const Persistent& object) const;
  std::type_index EventSignature() const;

  // Index of `name` in ValueNames() ignoring ASCII case, or -1.
  int FindValueName(std::string_view name) const;

 private:
  void Require(PropertyKind kind) const;
  void Require(PropertyKind kind, const Persistent& object) const;
  void RequireWritable() const;
  [[noreturn, gnu::noinline, gnu::cold]] void Fail(std::string_view problem) const;
  [[noreturn, gnu::noinline, gnu::cold]] void FailKind(PropertyKind kind) const;
  [[noreturn, gnu::noinline, gnu::cold]] void FailClass(const Persistent& object) const;

  // The last class found to be of the declaring class: property reads come class by class.
  // A copy starts empty.
  struct AcceptedClass {
    AcceptedClass() = default;
    AcceptedClass(const AcceptedClass&) {}
    AcceptedClass& operator=(const AcceptedClass&) { return *this; }
    mutable std::atomic<const ClassInfo*> last{nullptr};
  };

  std::string name_;
  PropertyKind kind_;
  std::vector<std::string> value_names_;
  PropertyAccessors accessors_;
  AcceptedClass accepted_;
};

class ClassInfo {
 public:
  using Factory = std::function<Component*(Component* owner)>;

  ClassInfo(std::string name, const ClassInfo* parent);
  ClassInfo(ClassInfo&&) = default;
  ClassInfo& operator=(ClassInfo&&) = default;
  ClassInfo(const ClassInfo&) = delete;
  ClassInfo& operator=(const ClassInfo&) = delete;

  const std::string& Name() const { return name_; }
  const ClassInfo* Parent() const { return parent_; }
  bool InheritsFrom(const ClassInfo& ancestor) const;

  // Components whose class has a factory can be created by name (class_registry.h).
  bool IsCreatable() const { return static_cast<bool>(factory_); }
  // Creates an instance owned by `owner` (which may be null: then the caller owns it).
  Component* Create(Component* owner) const;

  // All published properties, inherited ones first, each in declaration order. A property
  // that a descendant declares again takes the place of the inherited one.
  const std::vector<const PropertyInfo*>& Properties() const { return properties_; }
  // Lookup ignores ASCII case; nullptr when the class has no such property.
  const PropertyInfo* FindProperty(std::string_view name) const;
  // Published handler methods of this class and its ancestors; nullptr when unknown.
  const MethodInfo* FindMethod(std::string_view name) const;

  // Used by ClassBuilder.
  void AddProperty(PropertyInfo property);
  void AddMethod(MethodInfo method);
  void SetFactory(Factory factory) { factory_ = std::move(factory); }

 private:
  std::string name_;
  const ClassInfo* parent_;
  std::vector<const ClassInfo*> ancestors_;  // from the root down to the parent
  Factory factory_;
  std::vector<std::unique_ptr<PropertyInfo>> own_properties_;
  std::vector<const PropertyInfo*> properties_;
  std::vector<std::unique_ptr<MethodInfo>> methods_;
};

// ASCII case-insensitive equality, the rule for every name in the object model.
bool SameName(std::string_view a, std::string_view b);

}  // namespace stavik
