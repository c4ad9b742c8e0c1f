/*
 * Fills in an entity's missing path or title by asking its component for the entity with the same
 * window, and copies what comes back.
 */
#include "hostlink/entity.h"

#include "hostlink/custom_demon.h"

namespace stavik {

const std::string& TEntity::ExeName() {
  // An empty path starts a new lookup on every read, even after a lookup that found nothing.
  if (exe_name_.empty()) Refresh();
  return exe_name_;
}

const std::string& TEntity::Title() {
  if (title_.empty()) Refresh();
  return title_;
}

void TEntity::Assign(const TEntity& other) {
  window_ = other.window_;
  mutex_ = other.mutex_;
  exe_name_ = other.exe_name_;
  title_ = other.title_;
}

void TEntity::Refresh() {
  // The lookup may read entities itself; one refresh at a time.
  if (!component_ || refreshing_) return;
  refreshing_ = true;
  try {
    std::unique_ptr<TEntity> found = component_->FindByWindow(window_);
    if (found) Assign(*found);
  } catch (...) {
    // The guard is cleared before rethrowing, so one failed lookup does not block every later
    // refresh.
    refreshing_ = false;
    throw;
  }
  refreshing_ = false;
}

}  // namespace stavik
