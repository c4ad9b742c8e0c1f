/*
 * Implements the collection's owned item list. Each Add builds its item with the factory given at
 * construction, and every change to the list fires OnChange with the collection as sender.
 */
#include "platform/core/collection.h"

#include <stdexcept>

#include "platform/core/class_builder.h"

namespace stavik {

const ClassInfo& Collection::StaticClassInfo() {
  static const ClassInfo info =
      ClassBuilder<Collection>("TCollection", Persistent::StaticClassInfo()).Build();
  return info;
}

Collection::Collection(ItemFactory make_item) : make_item_(std::move(make_item)) {}

Persistent& Collection::Item(int index) const {
  if (index < 0 || index >= Count()) {
    throw std::out_of_range("collection index " + std::to_string(index) + " out of bounds");
  }
  return *items_[index];
}

Persistent& Collection::Add() {
  items_.push_back(make_item_());
  OnChange(this);
  return *items_.back();
}

void Collection::Delete(int index) {
  // An invalid index makes Item throw std::out_of_range before erase, which would otherwise run
  // past the vector.
  Item(index);  // checks the index
  items_.erase(items_.begin() + index);
  OnChange(this);
}

void Collection::Clear() {
  items_.clear();
  OnChange(this);
}

}  // namespace stavik
