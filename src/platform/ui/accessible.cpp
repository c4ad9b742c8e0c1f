/*
 * Describes sibling controls for assistive technology. Each unnamed control that takes a caption
 * is named after the nearest visible caption sibling above it or to its left. All positions are
 * measured in form coordinates.
 */
#include "platform/ui/accessible.h"

#include <climits>
#include <cstdlib>

#include "platform/ui/control.h"

namespace stavik {
namespace {

constexpr int kMaxCaptionGap = 40;

Rect FormRect(const Control& control) {
  const Point at = control.ClientToForm({0, 0});
  return {at.x, at.y, at.x + control.Width(), at.y + control.Height()};
}

using Described = std::vector<std::pair<Control*, AccessibleInfo>>;

std::string CaptionOf(const Control& control, const Described& siblings) {
  const Rect r = FormRect(control);
  const std::string* best = nullptr;
  int best_distance = INT_MAX;
  for (const auto& [sibling, info] : siblings) {
    if (!info.caption || sibling == &control || !sibling->Visible() || info.name.empty()) continue;
    const Rect c = FormRect(*sibling);
    int gap = 0;
    int offset = 0;
    // "Above" allows the caption's bottom up to 2 pixels past the control's top and needs
    // horizontal overlap; the left-edge offset adds to its distance. "Left" allows the same 2
    // pixels with vertical overlap and counts only the gap. An overlap gives a negative gap, which
    // ranks nearest.
    if (c.bottom <= r.top + 2 && c.left < r.right && c.right > r.left) {
      gap = r.top - c.bottom;
      offset = std::abs(c.left - r.left);
    } else if (c.right <= r.left + 2 && c.top < r.bottom && c.bottom > r.top) {
      gap = r.left - c.right;
    } else {
      continue;
    }
    if (gap > kMaxCaptionGap) continue;
    if (gap + offset < best_distance) {
      best = &info.name;
      best_distance = gap + offset;
    }
  }
  return best ? *best : std::string();
}

}  // namespace

bool TakesCaptionName(const AccessibleInfo& info) {
  switch (info.role) {
    case AccessibleRole::kEntry:
    case AccessibleRole::kSpinButton:
    case AccessibleRole::kImage:
      return true;
    case AccessibleRole::kLabel:
      return !info.caption;
    default:
      return false;
  }
}

Described DescribeSiblings(const std::vector<Control*>& siblings) {
  Described described;
  for (Control* c : siblings) described.emplace_back(c, c->GetAccessibleInfo());
  for (auto& [control, info] : described)
    if (info.name.empty() && TakesCaptionName(info)) info.name = CaptionOf(*control, described);
  return described;
}

}  // namespace stavik
