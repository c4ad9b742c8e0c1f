/*
 * Implements the display-less back end with one WindowRecord per window id, kept in a map. Window
 * calls update the record, and calls naming an unknown id do nothing. Present only counts calls;
 * the pixels stay in the form's back buffer. Wait polls the watched descriptors without blocking.
 * Message boxes and opened addresses are stored for tests to read.
 */
#include "platform/ui/headless_backend.h"

#include <poll.h>

#include "platform/gfx/bitmap.h"

namespace stavik {

WindowId HeadlessBackend::CreateWindow(const WindowSpec& window_spec) {
  // Ids start at 1 and only grow, so 0 stays free to mean no window and an id is never reused
  // after DestroyWindow.
  WindowId id = next_id_++;
  // The record starts hidden with no presents. The decoration and position from the spec are not
  // kept.
  windows_[id] = {
      window_spec.title,
      window_spec.client_size,
      window_spec.resizable,
      window_spec.centered,
      false,
      0,
      window_spec.icon ? Size{window_spec.icon->Width(), window_spec.icon->Height()} : Size{}};
  return id;
}

void HeadlessBackend::DestroyWindow(WindowId window) {
  windows_.erase(window);
}

void HeadlessBackend::ShowWindow(WindowId window, bool visible) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.visible = visible;
}

void HeadlessBackend::SetTitle(WindowId window, std::string_view title) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.title = title;
}

void HeadlessBackend::SetClientSize(WindowId window, Size size) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.client_size = size;
}

void HeadlessBackend::Present(WindowId window, const Bitmap&, Rect) {
  if (auto it = windows_.find(window); it != windows_.end()) ++it->second.presents;
}

std::vector<int> HeadlessBackend::Wait(int, const std::vector<int>& descriptors) {
  // Nothing native can arrive; only watched descriptors may already have input.
  std::vector<pollfd> polled;
  for (int fd : descriptors) polled.push_back({fd, POLLIN, 0});
  std::vector<int> ready;
  // The timeout is 0, so this never blocks whatever timeout the caller passed. A poll error gives
  // an empty result.
  if (!polled.empty() && poll(polled.data(), polled.size(), 0) > 0) {
    for (const pollfd& p : polled)
      if (p.revents != 0) ready.push_back(p.fd);
  }
  return ready;
}

void HeadlessBackend::MessageBox(std::string_view text, std::string_view caption, MessageKind kind,
                                 WindowId) {
  messages_.push_back({kind, std::string(caption), std::string(text)});
}

bool HeadlessBackend::OpenAddress(std::string_view address, std::function<void(bool)>) {
  opened_.emplace_back(address);
  // Any non-empty address counts as opened.
  return !address.empty();
}

const HeadlessBackend::WindowRecord* HeadlessBackend::FindWindow(WindowId window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

}  // namespace stavik
