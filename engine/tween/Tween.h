#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace eng {

/// What a tween animates. Both calls are made only while the tween's target
/// is alive, so a track may hold raw pointers into the target.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  /// Reads the start value; called once, at the tween's first update after its delay.
  virtual void Begin() = 0;
  /// Writes the value at eased progress p in [0, 1].
  virtual void Apply(float p) = 0;
};

/// One running tween: timing, callbacks and its track. Owned by the TweenSystem;
/// code holds a TweenRef.
class Tween {
 public:
  Tween(Ref<Object> target, float duration, std::unique_ptr<TweenTrack> track);

  /// Adds scaled seconds: waits out the delay, then begins, writes and completes.
  void Advance(double dt);
  /// Jumps to the end as if the time had run out (begins first if still waiting).
  void Complete();
  /// Ends without writing or calling back.
  void Kill() { finished = true; }
  /// Not finished, and the target is alive.
  bool IsActive() const { return !finished && target.IsValid(); }
  bool HasStarted() const { return started; }
  const Ref<Object>& Target() const { return target; }

  float delay = 0;
  Ease ease = Ease::OutQuad;
  std::function<void()> onStart, onUpdate, onComplete;

 private:
  void Step(bool toEnd);

  Ref<Object> target;
  float duration;
  std::unique_ptr<TweenTrack> track;
  double elapsed = 0;
  bool started = false;
  bool finished = false;
};

}  // namespace eng
