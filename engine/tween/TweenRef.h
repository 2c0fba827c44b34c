#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace eng {

class Tween;

/// Weak handle to a tween, with fluent set-up. Every call is safe and does
/// nothing once the tween completed, was killed, or lost its target.
class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(std::weak_ptr<Tween> tween) : tween(std::move(tween)) {}

  /// Waits this many scaled seconds before the start; only before the tween started.
  TweenRef& SetDelay(float seconds);
  TweenRef& SetEase(Ease ease);
  /// Called once when the delay has run out, at the first update that moves the tween.
  TweenRef& OnStart(std::function<void()> fn);
  /// Called after every write.
  TweenRef& OnUpdate(std::function<void()> fn);
  /// Called once after the final write; never for a killed tween.
  TweenRef& OnComplete(std::function<void()> fn);
  /// Ends the tween now; with complete it first jumps to the end and calls back.
  void Kill(bool complete = false);
  /// Not completed, not killed, and the target is alive.
  bool IsActive() const;
  /// Active and past its delay.
  bool IsPlaying() const;

 private:
  std::weak_ptr<Tween> tween;
};

}  // namespace eng
