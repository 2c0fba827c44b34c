#include "kits/touch/Touchpad.h"

#include "engine/core/Time.h"

namespace kit {

eng::Vec2 Touchpad::FrameDelta() const {
  return HeldByFinger() && deltaFrame == eng::Time::FrameCount() ? delta : eng::Vec2(0, 0);
}

float Touchpad::AxisValue(std::string_view axis) const {
  if (axis == horizontalAxis) return FrameDelta().x;
  if (axis == verticalAxis) return FrameDelta().y;
  return 0;
}

void Touchpad::OnFingerMove(const eng::PointerEvent& e) {
  delta = FrameDelta() + e.delta * sensitivity;
  deltaFrame = eng::Time::FrameCount();
}

}  // namespace kit
