#pragma once
// The chart's display list: drawing items in world coordinates, appended by MoveTo, DrawTo and
// Line and painted through the scales of each item's layer.
//
// The capacity grows by at least AllocSize, and by half the current capacity once that is
// larger, so that millions of items are appended in linear time; ClearGraph releases the
// storage. Charts that share data hold the same list object (see TCustomRChart::UseDataOf).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "chart/chart_enums.h"
#include "platform/gfx/color.h"
#include "platform/gfx/pen.h"

namespace stavik {

struct TDisplayItem {
  TItemKind kind = ikMoveTo;
  double x1 = 0, y1 = 0;
  double x2 = 0, y2 = 0;
  Color color = 0;
  Color fill_color = 0;
  PenStyle pen_style = PenStyle::kSolid;
  int line_width = 1;
  std::uint8_t item_class = 0;
  int layer = 1;
};

class DisplayList {
 public:
  std::size_t Count() const { return items_.size(); }
  std::size_t Capacity() const { return capacity_; }
  const TDisplayItem& operator[](std::size_t i) const { return items_[i]; }
  const std::vector<TDisplayItem>& Items() const { return items_; }

  // Appends the item; a full list first grows by at least `alloc_size` items.
  void Append(const TDisplayItem& item, int alloc_size);
  // Empties the list and releases its storage.
  void Clear();

 private:
  std::vector<TDisplayItem> items_;
  std::size_t capacity_ = 0;
};

}  // namespace stavik
