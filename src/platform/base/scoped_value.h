#pragma once
// A variable set for the length of a scope and given back its old value when the scope ends,
// however it ends: state that guards code which may throw (handlers of the user run inside)
// must not stay set after an exception.
//
//   const ScopedValue realigning(realigning_, true);

#include <utility>

namespace stavik {

template <class T>
class ScopedValue {
 public:
  ScopedValue(T& variable, T value)
      : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  ~ScopedValue() { variable_ = std::move(saved_); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& variable_;
  T saved_;
};

}  // namespace stavik
