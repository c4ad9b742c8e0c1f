#pragma once
// Turns GLib's default main context from the toolkit's own loop: the accessibility bridge talks
// to the bus through GLib sources (the bus connection's socket, timeouts), which need a GLib
// loop to run. Instead of a second loop, the pump dispatches whatever GLib has ready without
// waiting, then hands GLib's descriptors to the event loop's watches and GLib's next timeout to
// one of its timers, so the toolkit's wait wakes for them as for its own input.

#include <functional>
#include <map>
#include <vector>

#include "platform/a11y/atk_library.h"
#include "platform/ui/event_loop.h"

namespace stavik {

class GlibPump {
 public:
  GlibPump(const AtkLibrary& glib, EventLoop& loop, std::function<Milliseconds()> now);
  ~GlibPump();
  GlibPump(const GlibPump&) = delete;
  GlibPump& operator=(const GlibPump&) = delete;

  // Dispatches what is ready now, then renews the watches and the timer.
  void Run();

 private:
  void Watch(const std::vector<GPollFD>& fds, int timeout_ms);

  const AtkLibrary& glib_;
  EventLoop& loop_;
  std::function<Milliseconds()> now_;
  GMainContext* context_;
  std::map<int, int> watches_;  // descriptor -> watch number
  std::vector<GPollFD> fds_;
  bool running_ = false;
};

}  // namespace stavik
