#pragma once
// An owned list of settings items, all of one class (published as an object property).
// Descriptions write its items as `Items = < item ... end item ... end >`.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/persistent.h"

namespace stavik {

class Collection : public Persistent {
  STAVIK_CLASS_INFO()

 public:
  using ItemFactory = std::function<std::unique_ptr<Persistent>()>;

  explicit Collection(ItemFactory make_item);
  Collection(const Collection&) = delete;
  Collection& operator=(const Collection&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // Index errors throw std::out_of_range.
  Persistent& Item(int index) const;
  template <class T>
  T& ItemAs(int index) const {
    return static_cast<T&>(Item(index));
  }
  Persistent& Add();
  void Delete(int index);
  void Clear();

  // Fired after items are added, deleted or cleared.
  NotifyEvent OnChange;

 private:
  ItemFactory make_item_;
  std::vector<std::unique_ptr<Persistent>> items_;
};

}  // namespace stavik
