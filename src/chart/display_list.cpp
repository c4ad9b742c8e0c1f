#include "chart/display_list.h"

#include <algorithm>

namespace stavik {

void DisplayList::Append(const TDisplayItem& item, int alloc_size) {
  if (items_.size() >= capacity_) {
    // A fixed step alone would copy the whole list every AllocSize items, which is quadratic
    // for long lists; growing by half the capacity keeps appends amortised constant.
    capacity_ += std::max<std::size_t>(std::size_t(std::max(alloc_size, 1)), capacity_ / 2);
    items_.reserve(capacity_);
  }
  items_.push_back(item);
}

void DisplayList::Clear() {
  std::vector<TDisplayItem>().swap(items_);
  capacity_ = 0;
}

}  // namespace stavik
