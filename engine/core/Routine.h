#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, ScaledSeconds, RealSeconds, NextFrame, NextPhysicsStep, Until };
  Kind kind = Kind::None;
  double resumeAt = 0;
  long mark = 0;  ///< frame or physics-step count at the time of the wait
  std::function<bool()> until;
};

/// Return type of a routine (a C++20 coroutine). A Routine does nothing until a
/// component starts it with StartRoutine, which runs it to its first wait.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // Game code never throws; an escaping exception is a bug to find at once.
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle) handle.destroy();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }
  /// Hands the coroutine to the scheduler.
  Handle Release() { return std::exchange(handle, {}); }

 private:
  explicit Routine(Handle h) : handle(h) {}
  Handle handle;
};

using RoutineId = uint32_t;

namespace detail {
double ScaledNow();
double RealNow();
long FrameMark();
long PhysicsStepMark();

struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// A wait of scaled seconds. One object can serve many routines at once.
struct WaitForSeconds {
  float seconds;
  detail::WaitAwaiter operator co_await() const {
    return {{RoutineWait::Kind::ScaledSeconds, detail::ScaledNow() + seconds, 0, {}}};
  }
};

/// A wait of real seconds; it runs on while the time scale is 0.
struct WaitForRealSeconds {
  float seconds;
  detail::WaitAwaiter operator co_await() const {
    return {{RoutineWait::Kind::RealSeconds, detail::RealNow() + seconds, 0, {}}};
  }
};

/// Resumes in the next frame, after the frame updates.
struct NextFrame {
  detail::WaitAwaiter operator co_await() const {
    return {{RoutineWait::Kind::NextFrame, 0, detail::FrameMark(), {}}};
  }
};

/// Resumes after the next physics step (after its trigger callbacks).
struct NextPhysicsStep {
  detail::WaitAwaiter operator co_await() const {
    return {{RoutineWait::Kind::NextPhysicsStep, 0, detail::PhysicsStepMark(), {}}};
  }
};

/// Resumes in the first frame, after the frame updates, at which the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  detail::WaitAwaiter operator co_await() const {
    return {{RoutineWait::Kind::Until, 0, 0, condition}};
  }
};

}  // namespace eng
