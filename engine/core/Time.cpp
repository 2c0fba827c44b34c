/*
 * Reads the current world's clock on each call and keeps no state of its own, so a world must
 * exist before any of these are used.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

float Time::DeltaTime() { return World::Current().clock().deltaTime; }
float Time::UnscaledDeltaTime() { return World::Current().clock().unscaledDeltaTime; }
float Time::MaximumDeltaTime() { return World::Current().clock().maxDeltaTime; }
float Time::FixedDeltaTime() { return World::Current().clock().fixedDeltaTime; }
double Time::Now() { return World::Current().clock().scaledTime; }
double Time::RealNow() { return World::Current().clock().realTime; }
float Time::TimeScale() { return World::Current().clock().timeScale; }
// A negative scale is stored as 0; there is no upper limit.
void Time::SetTimeScale(float scale) { World::Current().clock().timeScale = std::max(0.0f, scale); }
long Time::FrameCount() { return World::Current().clock().frameCount; }

namespace detail {
// Scaled waits add their seconds to this value: a 2 second wait begun at 10.0 is due at 12.0.
double ScaledNow() { return World::Current().clock().scaledTime; }
double RealNow() { return World::Current().clock().realTime; }
long FrameMark() { return World::Current().clock().frameCount; }
long PhysicsStepMark() { return World::Current().PhysicsStepCount(); }
}  // namespace detail

}  // namespace eng
