#include "kits/touch/Touchpad.h"

#include "engine/core/Time.h"

namespace kit {

Touchpad::Touchpad(const Touchpad& other)
    : TouchControl(other),
      sensitivity(other.sensitivity),
      horizontalAxis(other.horizontalAxis),
      verticalAxis(other.verticalAxis) {}

eng::Vec2 Touchpad::FrameDelta() const {
  return deltaFrame == eng::Time::FrameCount() ? delta : eng::Vec2(0, 0);
}

float Touchpad::AxisValue(std::string_view axis) const {
  if (axis == horizontalAxis) return FrameDelta().x;
  if (axis == verticalAxis) return FrameDelta().y;
  return 0;
}

void Touchpad::OnPointerDown(const eng::PointerEvent& e) {
  if (finger == kNoFinger) finger = e.fingerId;
}

void Touchpad::OnDrag(const eng::PointerEvent& e) {
  if (e.fingerId != finger) return;
  delta = FrameDelta() + e.delta * sensitivity;
  deltaFrame = eng::Time::FrameCount();
}

void Touchpad::OnPointerUp(const eng::PointerEvent& e) {
  if (e.fingerId == finger) finger = kNoFinger;
}

void Touchpad::OnDisable() {
  finger = kNoFinger;
  deltaFrame = -1;
  TouchControl::OnDisable();
}

}  // namespace kit
