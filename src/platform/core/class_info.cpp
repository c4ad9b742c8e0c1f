/*
 * Per-class reflection: a PropertyInfo pairs a property's name, kind and value names with
 * type-erased accessors. Each typed getter and setter taking an object checks the kind and the
 * object's class first; setters then check writability and, where it applies, the range. A
 * ClassInfo copies its parent's property list and ancestor chain when it is constructed, so a
 * parent must hold all its properties before a child is built from it. Properties are owned
 * through unique_ptr, so the raw pointers in those lists stay valid when a ClassInfo is moved.
 * Methods are not copied; FindMethod walks the parent chain instead.
 */
#include "platform/core/class_info.h"

#include <algorithm>
#include <cctype>

#include "platform/core/errors.h"
#include "platform/core/persistent.h"

namespace stavik {

// A value outside the enumeration falls through to "unknown".
std::string_view PropertyKindName(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::Integer:
      return "integer";
    case PropertyKind::Float:
      return "float";
    case PropertyKind::Boolean:
      return "boolean";
    case PropertyKind::Enumeration:
      return "enumeration";
    case PropertyKind::Set:
      return "set";
    case PropertyKind::String:
      return "string";
    case PropertyKind::Color:
      return "colour";
    case PropertyKind::Object:
      return "object";
    case PropertyKind::Event:
      return "event";
  }
  return "unknown";
}

bool SameName(std::string_view a, std::string_view b) {
  // ASCII only, whatever the locale: names are identifiers, and this runs for every property
  // a window description sets.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; };
  // "OnClick" matches "ONCLICK", but characters outside A..Z, including bytes of 0x80 and above,
  // must match exactly.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

PropertyInfo::PropertyInfo(std::string name, PropertyKind kind,
                           std::vector<std::string> value_names, PropertyAccessors accessors)
    : name_(std::move(name)),
      kind_(kind),
      value_names_(std::move(value_names)),
      accessors_(std::move(accessors)) {
  // GetSet and SetSet hold sets in 64-bit masks, so a set with more members could not give each
  // one a bit.
  if (kind_ == PropertyKind::Set && value_names_.size() > 64) {
    throw PropertyError("set property '" + name_ + "' has more than 64 members");
  }
}

bool PropertyInfo::IsReadOnly() const {
  switch (kind_) {
    case PropertyKind::Float:
      return !accessors_.set_float;
    case PropertyKind::String:
      return !accessors_.set_string;
    case PropertyKind::Object:
      return true;  // the owned object itself is never replaced, only its properties set
    case PropertyKind::Event:
      return !accessors_.set_event;
    default:
      // Integer, Boolean, Enumeration, Set and Colour all write through set_ordinal.
      return !accessors_.set_ordinal;
  }
}

void PropertyInfo::Fail(std::string_view problem) const {
  throw PropertyError("property '" + name_ + "': " + std::string(problem));
}

// The checks run for every property read or written; the messages are built out of line, so
// that the checks themselves stay small.
void PropertyInfo::Require(PropertyKind kind) const {
  if (kind_ != kind) FailKind(kind);
}

void PropertyInfo::Require(PropertyKind kind, const Persistent& object) const {
  Require(kind);
  // The accessors cast to the declaring class; an object of another class would be misread.
  const ClassInfo& of = object.GetClassInfo();
  // This is the fast path for the last class that passed. A thread that reads an older pointer
  // only repeats the class check.
  if (&of == accepted_.last.load(std::memory_order_relaxed)) return;
  if (accessors_.accepts_class && accessors_.accepts_class(of)) {
    accepted_.last.store(&of, std::memory_order_relaxed);
    return;
  }
  // Reached when the object's class information does not descend from the declaring class's. The
  // dynamic_cast test then decides, and its result is not cached. With no accepts function, the
  // object passes.
  if (accessors_.accepts && !accessors_.accepts(object)) FailClass(object);
}

void PropertyInfo::FailKind(PropertyKind kind) const {
  Fail("is of kind " + std::string(PropertyKindName(kind_)) + ", not " +
       std::string(PropertyKindName(kind)));
}

void PropertyInfo::FailClass(const Persistent& object) const {
  Fail("does not belong to class " + object.ClassName());
}

void PropertyInfo::RequireWritable() const {
  if (IsReadOnly()) Fail("is read-only");
}

std::int64_t PropertyInfo::GetInteger(const Persistent& object) const {
  Require(PropertyKind::Integer, object);
  return accessors_.get_ordinal(object);
}

void PropertyInfo::SetInteger(Persistent& object, std::int64_t value) const {
  Require(PropertyKind::Integer, object);
  RequireWritable();
  // The builder fills these bounds with the declared integer type's limits, so 300 into an 8-bit
  // unsigned property fails here instead of wrapping.
  if (value < accessors_.min_ordinal || value > accessors_.max_ordinal) {
    Fail("value " + std::to_string(value) + " is out of range");
  }
  accessors_.set_ordinal(object, value);
}

double PropertyInfo::GetFloat(const Persistent& object) const {
  Require(PropertyKind::Float, object);
  return accessors_.get_float(object);
}

void PropertyInfo::SetFloat(Persistent& object, double value) const {
  Require(PropertyKind::Float, object);
  RequireWritable();
  accessors_.set_float(object, value);
}

bool PropertyInfo::GetBoolean(const Persistent& object) const {
  Require(PropertyKind::Boolean, object);
  return accessors_.get_ordinal(object) != 0;
}

void PropertyInfo::SetBoolean(Persistent& object, bool value) const {
  Require(PropertyKind::Boolean, object);
  RequireWritable();
  accessors_.set_ordinal(object, value ? 1 : 0);
}

int PropertyInfo::GetOrdinal(const Persistent& object) const {
  Require(PropertyKind::Enumeration, object);
  return static_cast<int>(accessors_.get_ordinal(object));
}

void PropertyInfo::SetOrdinal(Persistent& object, int ordinal) const {
  Require(PropertyKind::Enumeration, object);
  RequireWritable();
  // Valid ordinals run from 0 to one less than the number of value names; with three names, 3
  // fails.
  if (ordinal < 0 || ordinal >= static_cast<int>(value_names_.size())) {
    Fail("ordinal " + std::to_string(ordinal) + " has no name");
  }
  accessors_.set_ordinal(object, ordinal);
}

std::uint64_t PropertyInfo::GetSet(const Persistent& object) const {
  Require(PropertyKind::Set, object);
  return static_cast<std::uint64_t>(accessors_.get_ordinal(object));
}

void PropertyInfo::SetSet(Persistent& object, std::uint64_t members) const {
  Require(PropertyKind::Set, object);
  RequireWritable();
  const std::size_t count = value_names_.size();
  // Bits 0..count-1 are allowed: three names give 0b111, so 0b1000 fails. A shift by 64 is
  // undefined, which is why 64 names take the full mask directly.
  const std::uint64_t allowed = count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
  if (members & ~allowed) Fail("set holds a member without a name");
  accessors_.set_ordinal(object, static_cast<std::int64_t>(members));
}

std::string PropertyInfo::GetString(const Persistent& object) const {
  Require(PropertyKind::String, object);
  return accessors_.get_string(object);
}

void PropertyInfo::SetString(Persistent& object, std::string value) const {
  Require(PropertyKind::String, object);
  RequireWritable();
  accessors_.set_string(object, std::move(value));
}

std::uint32_t PropertyInfo::GetColor(const Persistent& object) const {
  Require(PropertyKind::Color, object);
  return static_cast<std::uint32_t>(accessors_.get_ordinal(object));
}

void PropertyInfo::SetColor(Persistent& object, std::uint32_t value) const {
  Require(PropertyKind::Color, object);
  RequireWritable();
  accessors_.set_ordinal(object, value);
}

Persistent* PropertyInfo::GetObject(Persistent& object) const {
  Require(PropertyKind::Object, object);
  return accessors_.get_object(object);
}

// Reuses the non-const overload, since the object accessor takes a mutable object.
const Persistent* PropertyInfo::GetObject(const Persistent& object) const {
  return GetObject(const_cast<Persistent&>(object));
}

void PropertyInfo::BindEvent(Persistent& object, const MethodInfo& method,
                             Persistent& handler_object) const {
  Require(PropertyKind::Event, object);
  RequireWritable();
  // Signatures are compared as type_index values, so the handler's parameter types must match
  // exactly.
  if (method.Signature() != accessors_.event_signature) {
    Fail("handler '" + method.Name() + "' does not have the event's signature");
  }
  accessors_.set_event(object, method.Bind(handler_object));
}

void PropertyInfo::ClearEvent(Persistent& object) const {
  Require(PropertyKind::Event, object);
  RequireWritable();
  // An empty BoundHandler makes set_event clear the event instead of assigning one.
  accessors_.set_event(object, BoundHandler());
}

bool PropertyInfo::HasHandler(const Persistent& object) const {
  Require(PropertyKind::Event, object);
  return accessors_.event_assigned(object);
}

std::type_index PropertyInfo::EventSignature() const {
  Require(PropertyKind::Event);
  return accessors_.event_signature;
}

int PropertyInfo::FindValueName(std::string_view name) const {
  for (std::size_t i = 0; i < value_names_.size(); ++i) {
    if (SameName(value_names_[i], name)) return static_cast<int>(i);
  }
  return -1;
}

ClassInfo::ClassInfo(std::string name, const ClassInfo* parent)
    : name_(std::move(name)), parent_(parent) {
  if (parent_) {
    properties_ = parent_->properties_;
    ancestors_ = parent_->ancestors_;
    // ancestors_ runs from the root down to the direct parent, so a class's depth equals the size
    // of its own ancestor list.
    ancestors_.push_back(parent_);
  }
}

bool ClassInfo::InheritsFrom(const ClassInfo& ancestor) const {
  // An ancestor stands at its own depth in the list, so one look decides.
  const std::size_t depth = ancestor.ancestors_.size();
  // Example: root has no ancestors, child has [root] and grandchild has [root, child]. Asking the
  // grandchild about child looks at index 1 and finds it.
  return &ancestor == this || (depth < ancestors_.size() && ancestors_[depth] == &ancestor);
}

Component* ClassInfo::Create(Component* owner) const {
  // factory_ is set only for classes whose builder called Creatable.
  if (!factory_) throw ComponentError("class " + name_ + " cannot be created by name");
  return factory_(owner);
}

// properties_ already holds both inherited and own properties, so no walk up the chain is needed.
const PropertyInfo* ClassInfo::FindProperty(std::string_view name) const {
  for (const PropertyInfo* property : properties_) {
    if (SameName(property->Name(), name)) return property;
  }
  return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view name) const {
  // The class's own methods are searched first, so a method shadows a parent's method of the same
  // name.
  for (const ClassInfo* c = this; c; c = c->parent_) {
    for (const auto& method : c->methods_) {
      if (SameName(method->Name(), name)) return method.get();
    }
  }
  return nullptr;
}

void ClassInfo::AddProperty(PropertyInfo property) {
  // Only this class's own properties count as duplicates; reusing an inherited name is an
  // override.
  for (const auto& own : own_properties_) {
    if (SameName(own->Name(), property.Name())) {
      throw PropertyError("class " + name_ + " declares property '" + property.Name() + "' twice");
    }
  }
  own_properties_.push_back(std::make_unique<PropertyInfo>(std::move(property)));
  const PropertyInfo* added = own_properties_.back().get();
  // An override replaces the inherited pointer in place, so the property keeps its position from
  // the parent.
  for (const PropertyInfo*& existing : properties_) {
    if (SameName(existing->Name(), added->Name())) {
      existing = added;
      return;
    }
  }
  properties_.push_back(added);
}

void ClassInfo::AddMethod(MethodInfo method) {
  // Methods are not checked for duplicates; FindMethod returns the earliest of equal names.
  methods_.push_back(std::make_unique<MethodInfo>(std::move(method)));
}

}  // namespace stavik
