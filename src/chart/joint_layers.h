#pragma once
// Which layer's range each layer follows, per axis. Entry n names the layer whose horizontal
// (vertical) range layer n follows; n itself means the layer is free. The chart checks and
// applies a join through the join handler; without one the entries are stored as they are.

#include <array>
#include <functional>

#include "platform/core/event.h"
#include "platform/core/persistent.h"

namespace stavik {

class TJointLayers : public Persistent {
  STAVIK_CLASS_INFO()

 public:
  static constexpr int kLayers = 16;

  TJointLayers();
  TJointLayers(const TJointLayers&) = delete;
  TJointLayers& operator=(const TJointLayers&) = delete;

  // layer 1 .. 16; other layers read as themselves.
  int XControlledBy(int layer) const;
  int YControlledBy(int layer) const;
  // Joins through the handler (which may throw EQSKRChartError).
  void SetXControlledBy(int layer, int controller);
  void SetYControlledBy(int layer, int controller);

  // Stores an entry without checks (the chart's join handler uses it).
  void StoreEntry(bool x_axis, int layer, int controller);

  // Called for every assignment: (x axis?, layer, controller).
  std::function<void(bool, int, int)> join_handler;
  NotifyEvent OnChange;

 private:
  std::array<int, kLayers> x_{};
  std::array<int, kLayers> y_{};
};

}  // namespace stavik
