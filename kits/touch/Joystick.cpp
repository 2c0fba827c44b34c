#include "kits/touch/Joystick.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace kit {

Joystick::Joystick(const Joystick& other)
    : TouchControl(other),
      knob(other.knob),
      movementRange(other.movementRange),
      horizontalAxis(other.horizontalAxis),
      verticalAxis(other.verticalAxis) {}

float Joystick::AxisValue(std::string_view axis) const {
  if (axis == horizontalAxis) return stick.x;
  if (axis == verticalAxis) return stick.y;
  return 0;
}

void Joystick::OnPointerDown(const eng::PointerEvent& e) {
  if (finger != kNoFinger) return;
  finger = e.fingerId;
  MoveTo(e.position);
}

void Joystick::OnDrag(const eng::PointerEvent& e) {
  if (e.fingerId == finger) MoveTo(e.position);
}

void Joystick::OnPointerUp(const eng::PointerEvent& e) {
  if (e.fingerId == finger) Center();
}

void Joystick::OnDisable() {
  Center();
  TouchControl::OnDisable();
}

void Joystick::MoveTo(eng::Vec2 screen) {
  auto frame = eng::UiFrame::Of(*gameObject());
  if (!frame || movementRange <= 0 || frame->scale.x == 0 || frame->scale.y == 0) return;
  eng::Vec2 offset = (screen - frame->rect().center()) / (frame->scale * movementRange);
  float length = glm::length(offset);
  stick = length > 1 ? offset / length : offset;
  if (eng::UiRect* k = knob.Get()) k->anchoredPosition = stick * movementRange;
}

void Joystick::Center() {
  finger = kNoFinger;
  stick = {0, 0};
  if (eng::UiRect* k = knob.Get()) k->anchoredPosition = {0, 0};
}

}  // namespace kit
