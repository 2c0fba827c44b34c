#include "engine/tween/Tween.h"

#include <algorithm>

namespace eng {

namespace {
// Frame times summed in floating point land a hair short of round delays and
// durations (60 frames of 1/60 s); this keeps such ends on the frame they name.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Tween::Tween(Ref<Object> target, float duration, std::unique_ptr<TweenTrack> track)
    : target(target), duration(std::max(0.0f, duration)), track(std::move(track)) {}

void Tween::Advance(double dt) {
  elapsed += dt;
  Step(false);
}

void Tween::Complete() { Step(true); }

void Tween::Step(bool toEnd) {
  if (finished) return;
  if (!target.IsValid()) {
    finished = true;
    return;
  }
  if (!toEnd && elapsed + kTimeSlack < delay) return;
  if (!started) {
    started = true;
    track->Begin();
    if (onStart) onStart();
    // A callback may kill this tween or destroy its target.
    if (!IsActive()) {
      finished = true;
      return;
    }
  }
  double run = elapsed - delay;
  bool done = toEnd || run + kTimeSlack >= duration;
  float p = done ? 1.0f : float(run / duration);
  track->Apply(EaseValue(ease, p));
  if (onUpdate) onUpdate();
  if (!IsActive()) {
    finished = true;
    return;
  }
  if (!done) return;
  finished = true;
  if (onComplete) onComplete();
}

}  // namespace eng
