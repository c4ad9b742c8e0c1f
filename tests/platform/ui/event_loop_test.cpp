/*
 * Drives EventLoop's timers, posted tasks and descriptor watchers by hand. The tests pass the
 * current time to FireDueTimers and name ready descriptors to DispatchReadable, so no real clock
 * or poll is involved.
 */
#include "platform/ui/event_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace stavik {
namespace {

// Timers are keyed by owner address, so these distinct objects are separate owners even though
// both hold 0.
const int kOwnerA = 0;
const int kOwnerB = 0;

TEST(EventLoopTimers, FireAtTheirDeadlinesEarliestFirst) {
  EventLoop loop;
  std::vector<std::string> fired;
  ASSERT_TRUE(loop.SetTimer(&kOwnerA, 1, 300, 0, [&] { fired.push_back("A300"); }));
  // The third argument is the period and the fourth the start time, so this timer is due at 0 +
  // 100.
  ASSERT_TRUE(loop.SetTimer(&kOwnerB, 1, 100, 0, [&] { fired.push_back("B100"); }));
  EXPECT_EQ(loop.NextDeadline(), 100u);
  EXPECT_EQ(loop.FireDueTimers(99), 0);
  EXPECT_EQ(loop.FireDueTimers(300), 2);
  EXPECT_EQ(fired, (std::vector<std::string>{"B100", "A300"}));
}

TEST(EventLoopTimers, AnOverdueTimerFiresOnceAndCountsOnFromThen) {
  EventLoop loop;
  int ticks = 0;
  loop.SetTimer(&kOwnerA, 1, 500, 0, [&] { ++ticks; });
  EXPECT_EQ(loop.FireDueTimers(2600), 1);  // five periods late: one tick
  EXPECT_EQ(ticks, 1);
  // The next deadline counts from the firing time, 2600 + 500, not from the missed grid.
  EXPECT_EQ(loop.NextDeadline(), 3100u);
}

TEST(EventLoopTimers, RestartingReplacesAndKillingStops) {
  EventLoop loop;
  int first = 0, second = 0;
  loop.SetTimer(&kOwnerA, 7, 100, 0, [&] { ++first; });
  // The same owner and id replace the timer, which is now due at 50 + 200.
  loop.SetTimer(&kOwnerA, 7, 200, 50, [&] { ++second; });
  EXPECT_EQ(loop.TimerCount(), 1u);
  loop.FireDueTimers(250);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(loop.KillTimer(&kOwnerA, 7));
  EXPECT_FALSE(loop.KillTimer(&kOwnerA, 7));
  EXPECT_FALSE(loop.NextDeadline().has_value());
}

TEST(EventLoopTimers, TheLimitRefusesNewTimersOnly) {
  EventLoop loop;
  ASSERT_TRUE(loop.SetTimer(&kOwnerA, 1, 10, 0, nullptr));
  loop.SetTimerLimit(1);
  EXPECT_FALSE(loop.SetTimer(&kOwnerA, 2, 10, 0, nullptr));
  EXPECT_TRUE(loop.SetTimer(&kOwnerA, 1, 20, 0, nullptr));  // a restart is no new timer
  loop.SetTimerLimit(0);
  EXPECT_FALSE(loop.SetTimer(&kOwnerB, 1, 10, 0, nullptr));
  EXPECT_FALSE(loop.HasTimer(&kOwnerB, 1));
}

TEST(EventLoopTimers, CallbacksMayKillTimersThatAreAlsoDue) {
  EventLoop loop;
  int b_ticks = 0;
  loop.SetTimer(&kOwnerA, 1, 10, 0, [&] {
    loop.KillTimersOf(&kOwnerB);
    loop.KillTimer(&kOwnerA, 1);  // its own timer, while it runs
  });
  loop.SetTimer(&kOwnerB, 1, 20, 0, [&] { ++b_ticks; });
  // Both timers are due at 100; A, with deadline 10, runs first and kills B before B's turn.
  EXPECT_EQ(loop.FireDueTimers(100), 1);
  EXPECT_EQ(b_ticks, 0);
  EXPECT_EQ(loop.TimerCount(), 0u);
}

TEST(EventLoopTasks, PostedTasksRunInOrderAndLaterPostsWaitForTheNextTurn) {
  EventLoop loop;
  std::string trace;
  loop.Post([&] {
    trace += "1";
    loop.Post([&] { trace += "3"; });
  });
  loop.Post([&] { trace += "2"; });
  // RunPosted runs only what was queued when it started; the nested post waits for the next call.
  EXPECT_TRUE(loop.RunPosted());
  EXPECT_EQ(trace, "12");
  EXPECT_TRUE(loop.RunPosted());
  EXPECT_EQ(trace, "123");
  EXPECT_FALSE(loop.RunPosted());
}

TEST(EventLoopDescriptors, ReadableDescriptorsReachTheirWatchers) {
  EventLoop loop;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  int calls = 0;
  int watch = loop.WatchDescriptor(fds[0], [&] { ++calls; });
  EXPECT_EQ(loop.WatchedDescriptors(), std::vector<int>{fds[0]});
  // This tells the loop the descriptor is readable; the pipe is never written.
  EXPECT_TRUE(loop.DispatchReadable({fds[0]}));
  EXPECT_EQ(calls, 1);
  loop.Unwatch(watch);
  EXPECT_FALSE(loop.DispatchReadable({fds[0]}));
  EXPECT_TRUE(loop.WatchedDescriptors().empty());
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace stavik
