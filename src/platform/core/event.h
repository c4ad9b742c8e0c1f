#pragma once
// A published event: a slot for one handler. Components fire it with operator(); an unassigned
// event does nothing. Handlers come from code (any callable of the right signature) or from a
// window description, which binds a published handler method of the window by name.

#include <functional>
#include <utility>

namespace stavik {

class Persistent;

template <class... Args>
class Event {
 public:
  using Signature = void(Args...);
  using Function = std::function<Signature>;

  Event() = default;
  Event(Function handler) : handler_(std::move(handler)) {}

  Event& operator=(Function handler) {
    handler_ = std::move(handler);
    return *this;
  }

  void Clear() { handler_ = nullptr; }
  explicit operator bool() const { return static_cast<bool>(handler_); }

  template <class... CallArgs>
  void operator()(CallArgs&&... args) const {
    if (handler_) handler_(std::forward<CallArgs>(args)...);
  }

 private:
  Function handler_;
};

// The plain notification: only the sender. Settings objects send themselves, so the sender is
// a Persistent rather than a Component.
using NotifyEvent = Event<Persistent*>;

}  // namespace stavik
