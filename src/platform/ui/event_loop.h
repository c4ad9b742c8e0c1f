#pragma once
// The parts of the message loop that do not depend on a window system: numbered timers, tasks
// posted for the next turn of the loop, and file descriptors watched for input. The loop itself
// (Application) asks the back end to wait until the nearest of: a window event, a watched
// descriptor becoming readable, the next timer deadline. Nothing here waits or spins.
//
// Timers behave like the classic desktop's: an overdue timer fires once, not once per missed
// period, and its next deadline counts from the moment it fired.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace stavik {

using Milliseconds = std::uint64_t;

class EventLoop {
 public:
  using TimerOwner = const void*;

  // Starts or restarts timer `id` of `owner`: `on_tick` runs every `interval_ms` (at least 1).
  // Restarting an existing timer replaces its interval and callback and counts from `now`.
  // Returns false, and changes nothing, when a new timer would exceed the timer limit.
  bool SetTimer(TimerOwner owner, int id, Milliseconds interval_ms, Milliseconds now,
                std::function<void()> on_tick);
  // Returns false when the timer did not exist.
  bool KillTimer(TimerOwner owner, int id);
  void KillTimersOf(TimerOwner owner);
  bool HasTimer(TimerOwner owner, int id) const;
  size_t TimerCount() const { return timers_.size(); }

  // The most timers that may run at once. Lower it (down to 0) to make "no timer available"
  // happen; existing timers keep running.
  void SetTimerLimit(size_t limit) { timer_limit_ = limit; }
  size_t TimerLimit() const { return timer_limit_; }

  std::optional<Milliseconds> NextDeadline() const;
  // Runs every timer due at `now`, earliest deadline first. Callbacks may set and kill timers
  // (their own included) and destroy owners that kill their timers. Returns how many ran.
  int FireDueTimers(Milliseconds now);

  // Tasks run in the order posted; a task posted while tasks run waits for the next turn.
  void Post(std::function<void()> task);
  bool HasPosted() const { return !posted_.empty(); }
  // Returns whether any task ran.
  bool RunPosted();

  // Descriptor watches. `on_readable` runs when the descriptor has input (or hang-up/error,
  // so the owner can notice a closed peer). Returns a watch number for Unwatch.
  int WatchDescriptor(int fd, std::function<void()> on_readable);
  void Unwatch(int watch);
  std::vector<int> WatchedDescriptors() const;
  // Runs the callbacks of the descriptors in `readable`. Returns whether any ran.
  bool DispatchReadable(const std::vector<int>& readable);

 private:
  struct Timer {
    TimerOwner owner;
    int id;
    Milliseconds interval;
    Milliseconds due;
    std::function<void()> on_tick;
  };
  struct Watch {
    int number;
    int fd;
    std::function<void()> on_readable;
  };

  Timer* FindTimer(TimerOwner owner, int id);

  std::vector<Timer> timers_;
  size_t timer_limit_ = 10000;
  std::vector<std::function<void()>> posted_;
  std::vector<Watch> watches_;
  int next_watch_ = 1;
};

}  // namespace stavik
