/*
 * Defines the root class information: TPersistent, with no parent.
 */
#include "platform/core/persistent.h"

namespace stavik {

const ClassInfo& Persistent::StaticClassInfo() {
  static const ClassInfo info("TPersistent", nullptr);
  return info;
}

}  // namespace stavik
