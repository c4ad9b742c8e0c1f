/*
 * Keeps, for each axis, the layer each of the sixteen layers follows, and starts with every layer
 * free. The setters hand a join to join_handler when one is set, so the chart decides. Otherwise
 * StoreEntry writes the entry directly.
 */
#include "chart/joint_layers.h"

namespace stavik {

TJointLayers::TJointLayers() {
  for (int n = 0; n < kLayers; ++n) x_[n] = y_[n] = n + 1;
}

// An out-of-range layer such as 0 or 17 is not stored; it reads as itself, as a free layer would.
int TJointLayers::XControlledBy(int layer) const {
  return layer >= 1 && layer <= kLayers ? x_[layer - 1] : layer;
}
int TJointLayers::YControlledBy(int layer) const {
  return layer >= 1 && layer <= kLayers ? y_[layer - 1] : layer;
}

void TJointLayers::SetXControlledBy(int layer, int controller) {
  if (join_handler) {
    join_handler(true, layer, controller);
  } else {
    StoreEntry(true, layer, controller);
  }
}
void TJointLayers::SetYControlledBy(int layer, int controller) {
  if (join_handler) {
    join_handler(false, layer, controller);
  } else {
    StoreEntry(false, layer, controller);
  }
}

void TJointLayers::StoreEntry(bool x_axis, int layer, int controller) {
  // A layer or controller outside 1 .. 16 returns here, before OnChange, so a rejected store
  // raises no notification.
  if (layer < 1 || layer > kLayers || controller < 1 || controller > kLayers) return;
  (x_axis ? x_ : y_)[layer - 1] = controller;
  OnChange(this);
}

}  // namespace stavik
