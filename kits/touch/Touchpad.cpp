/*
 * Gathers a finger's movement per frame and gives it out as two axis rates.
 */
#include "kits/touch/Touchpad.h"

#include "engine/core/Time.h"
#include "kits/touch/TouchInput.h"

namespace kit {

eng::Vec2 Touchpad::FrameDelta() const {
  return HeldByFinger() && deltaFrame == eng::Time::FrameCount() ? delta : eng::Vec2(0, 0);
}

float Touchpad::AxisValue(std::string_view axis) const {
  if (axis == horizontalAxis) return TouchInput::MotionRate(FrameDelta().x);
  if (axis == verticalAxis) return TouchInput::MotionRate(FrameDelta().y);
  return 0;
}

void Touchpad::OnFingerMove(const eng::PointerEvent& e) {
  // FrameDelta must be read before the new stamp: moves within one frame add up, while a sum from
  // an earlier frame counts as zero.
  delta = FrameDelta() + e.delta * sensitivity;
  deltaFrame = eng::Time::FrameCount();
}

}  // namespace kit
