#pragma once
// One peer program of the host link: its endpoint handle, its single-instance lock, its
// executable path and its application title.

#include <cstdint>
#include <string>

namespace stavik {

class TkdbCustomDemon;

class TEntity {
 public:
  TEntity() = default;
  explicit TEntity(TkdbCustomDemon* component) : component_(component) {}

  std::uint32_t Window() const { return window_; }
  void SetWindow(std::uint32_t window) { window_ = window; }
  std::uint32_t Mutex() const { return mutex_; }
  void SetMutex(std::uint32_t mutex) { mutex_ = mutex; }

  // Reading an empty path or title first asks the component for the entity with the same
  // window and copies what it knows.
  const std::string& ExeName();
  const std::string& Title();
  // The stored values, without asking anyone.
  const std::string& StoredExeName() const { return exe_name_; }
  const std::string& StoredTitle() const { return title_; }
  void SetExeName(std::string exe_name) { exe_name_ = std::move(exe_name); }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Copies the four fields (not the component).
  void Assign(const TEntity& other);

 private:
  void Refresh();

  TkdbCustomDemon* component_ = nullptr;
  std::uint32_t window_ = 0;
  std::uint32_t mutex_ = 0;
  std::string exe_name_;
  std::string title_;
  bool refreshing_ = false;
};

}  // namespace stavik
