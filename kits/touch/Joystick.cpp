/*
 * Converts the finger's screen position into a stick value and moves the knob to match.
 */
#include "kits/touch/Joystick.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace kit {

float Joystick::AxisValue(std::string_view axis) const {
  if (axis == horizontalAxis) return value().x;
  if (axis == verticalAxis) return value().y;
  return 0;
}

void Joystick::MoveTo(eng::Vec2 screen) {
  auto frame = eng::UiFrame::Of(*gameObject());
  if (!frame || movementRange <= 0 || frame->scale.x == 0 || frame->scale.y == 0) return;
  // Scale turns canvas units into screen units: with scale 2 and range 100, a finger 300 to the
  // right gives 1.5, which is then shortened to 1, leaving the knob at 100.
  eng::Vec2 offset = (screen - frame->rect().center()) / (frame->scale * movementRange);
  float length = glm::length(offset);
  stick = length > 1 ? offset / length : offset;
  if (eng::UiRect* k = knob.Get()) k->anchoredPosition = stick * movementRange;
}

void Joystick::OnFingerUp() {
  stick = {0, 0};
  if (eng::UiRect* k = knob.Get()) k->anchoredPosition = {0, 0};
}

}  // namespace kit
