/*
 * Keeps three lists: timers keyed by owner and id, tasks posted for the next turn, and descriptor
 * watches. The loop asks NextDeadline and WatchedDescriptors how long and on what to wait, then
 * calls FireDueTimers, DispatchReadable and RunPosted. Each of these three copies what it will run
 * before calling anything, so callbacks may add to or remove from the lists they were called from.
 */
#include "platform/ui/event_loop.h"

#include <algorithm>
#include <utility>

namespace stavik {

// Each (owner, id) pair appears at most once, because SetTimer reuses an existing entry instead of
// adding another.
EventLoop::Timer* EventLoop::FindTimer(TimerOwner owner, int id) {
  for (Timer& t : timers_)
    if (t.owner == owner && t.id == id) return &t;
  return nullptr;
}

bool EventLoop::SetTimer(TimerOwner owner, int id, Milliseconds interval_ms, Milliseconds now,
                         std::function<void()> on_tick) {
  // An interval of 0 would leave due equal to now, and the timer would be due again at the same
  // moment.
  interval_ms = std::max<Milliseconds>(interval_ms, 1);
  // A restart does not count against the limit, so it succeeds even after SetTimerLimit has been
  // lowered below TimerCount.
  if (Timer* existing = FindTimer(owner, id)) {
    existing->interval = interval_ms;
    existing->due = now + interval_ms;
    existing->on_tick = std::move(on_tick);
    return true;
  }
  if (timers_.size() >= timer_limit_) return false;
  timers_.push_back({owner, id, interval_ms, now + interval_ms, std::move(on_tick)});
  return true;
}

bool EventLoop::KillTimer(TimerOwner owner, int id) {
  auto it = std::find_if(timers_.begin(), timers_.end(),
                         [&](const Timer& t) { return t.owner == owner && t.id == id; });
  if (it == timers_.end()) return false;
  timers_.erase(it);
  return true;
}

void EventLoop::KillTimersOf(TimerOwner owner) {
  std::erase_if(timers_, [&](const Timer& t) { return t.owner == owner; });
}

bool EventLoop::HasTimer(TimerOwner owner, int id) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return t.owner == owner && t.id == id; });
}

// Empty when there are no timers, so the caller can wait for events alone.
std::optional<Milliseconds> EventLoop::NextDeadline() const {
  std::optional<Milliseconds> next;
  for (const Timer& t : timers_)
    if (!next || t.due < *next) next = t.due;
  return next;
}

int EventLoop::FireDueTimers(Milliseconds now) {
  // Collect first: callbacks change the timer list under our feet.
  struct Due {
    TimerOwner owner;
    int id;
    Milliseconds due;
  };
  std::vector<Due> due;
  for (const Timer& t : timers_)
    if (t.due <= now) due.push_back({t.owner, t.id, t.due});
  // Stable, so timers with the same deadline run in the order they were set.
  std::stable_sort(due.begin(), due.end(),
                   [](const Due& a, const Due& b) { return a.due < b.due; });

  int fired = 0;
  for (const Due& d : due) {
    Timer* t = FindTimer(d.owner, d.id);
    if (!t || t->due > now) continue;  // killed or restarted by an earlier callback
    // Counts from now, not from the missed deadline: with interval 100, due 950 and now 1000, it
    // fires once and is next due at 1100. Set before the callback, so a restart inside it wins.
    t->due = now + t->interval;
    std::function<void()> tick = t->on_tick;  // the callback may kill its own timer
    ++fired;
    if (tick) tick();
  }
  return fired;
}

void EventLoop::Post(std::function<void()> task) {
  posted_.push_back(std::move(task));
}

bool EventLoop::RunPosted() {
  if (posted_.empty()) return false;
  std::vector<std::function<void()>> batch;
  // Tasks posted while the batch runs land in the emptied posted_ and wait for the next call.
  batch.swap(posted_);
  for (auto& task : batch)
    if (task) task();
  return true;
}

int EventLoop::WatchDescriptor(int fd, std::function<void()> on_readable) {
  // Numbers start at 1 and only grow, so a stale number never matches a newer watch; one
  // descriptor may have several watches.
  int number = next_watch_++;
  watches_.push_back({number, fd, std::move(on_readable)});
  return number;
}

void EventLoop::Unwatch(int watch) {
  std::erase_if(watches_, [&](const Watch& w) { return w.number == watch; });
}

std::vector<int> EventLoop::WatchedDescriptors() const {
  std::vector<int> fds;
  for (const Watch& w : watches_) fds.push_back(w.fd);
  return fds;
}

bool EventLoop::DispatchReadable(const std::vector<int>& readable) {
  bool any = false;
  for (int fd : readable) {
    // Look the watch up each time: a callback may unwatch others.
    std::vector<int> numbers;
    for (const Watch& w : watches_)
      if (w.fd == fd) numbers.push_back(w.number);
    for (int number : numbers) {
      auto it = std::find_if(watches_.begin(), watches_.end(),
                             [&](const Watch& w) { return w.number == number; });
      // Skips a watch that an earlier callback removed; a descriptor listed twice in readable runs
      // its callbacks twice.
      if (it == watches_.end()) continue;
      std::function<void()> callback = it->on_readable;
      any = true;
      if (callback) callback();
    }
  }
  return any;
}

}  // namespace stavik
