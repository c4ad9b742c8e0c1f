#include "platform/a11y/glib_pump.h"

#include <poll.h>

#include <algorithm>
#include <set>

#include "platform/base/scoped_value.h"

namespace stavik {
namespace {

// Sources that are ready again after every dispatch get this many rounds per call; the timer
// brings them back on the next turn, so they cannot hold the loop.
constexpr int kMaxRounds = 16;
// A descriptor GLib wants to write to is not something the loop's watches report; it is looked
// at again this soon.
constexpr int kWriteRetryMs = 10;

}  // namespace

GlibPump::GlibPump(const AtkLibrary& glib, EventLoop& loop, std::function<Milliseconds()> now)
    : glib_(glib), loop_(loop), now_(std::move(now)), context_(glib.g_main_context_default()) {}

GlibPump::~GlibPump() {
  for (const auto& [fd, watch] : watches_) loop_.Unwatch(watch);
  loop_.KillTimersOf(this);
}

void GlibPump::Run() {
  if (running_) return;  // a source that turns the toolkit's loop must not start another round
  const ScopedValue running(running_, true);
  if (!glib_.g_main_context_acquire(context_)) return;
  int timeout_ms = -1;
  for (int round = 0; round < kMaxRounds; ++round) {
    gint priority = 0;
    glib_.g_main_context_prepare(context_, &priority);
    gint count = 0;
    for (;;) {
      count = glib_.g_main_context_query(context_, priority, &timeout_ms, fds_.data(),
                                         gint(fds_.size()));
      if (count <= gint(fds_.size())) break;
      fds_.resize(std::size_t(count));
    }
    std::vector<pollfd> polled;
    for (gint i = 0; i < count; ++i)
      polled.push_back({fds_[std::size_t(i)].fd, short(fds_[std::size_t(i)].events), 0});
    if (!polled.empty()) poll(polled.data(), polled.size(), 0);
    for (gint i = 0; i < count; ++i)
      fds_[std::size_t(i)].revents = gushort(polled[std::size_t(i)].revents);
    const bool ready = glib_.g_main_context_check(context_, priority, fds_.data(), count);
    if (!ready) {
      fds_.resize(std::size_t(count));
      break;
    }
    glib_.g_main_context_dispatch(context_);
    timeout_ms = 0;  // more may be ready: a further round, or the timer soon
  }
  glib_.g_main_context_release(context_);
  Watch(fds_, timeout_ms);
}

void GlibPump::Watch(const std::vector<GPollFD>& fds, int timeout_ms) {
  std::set<int> wanted;
  for (const GPollFD& fd : fds) {
    if (fd.events & (G_IO_IN | G_IO_PRI)) wanted.insert(fd.fd);
    if (fd.events & G_IO_OUT)
      timeout_ms = timeout_ms < 0 ? kWriteRetryMs : std::min(timeout_ms, kWriteRetryMs);
  }
  for (auto it = watches_.begin(); it != watches_.end();) {
    if (wanted.count(it->first)) {
      ++it;
      continue;
    }
    loop_.Unwatch(it->second);
    it = watches_.erase(it);
  }
  for (int fd : wanted)
    if (!watches_.count(fd)) watches_[fd] = loop_.WatchDescriptor(fd, [this] { Run(); });
  if (timeout_ms < 0)
    loop_.KillTimer(this, 1);
  else
    loop_.SetTimer(this, 1, Milliseconds(timeout_ms), now_(), [this] { Run(); });
}

}  // namespace stavik
