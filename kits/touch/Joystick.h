#pragma once
#include <string>

#include "kits/touch/TouchControl.h"

namespace eng {
class UiRect;
}

namespace kit {

/// An on-screen stick. The finger that presses it drags the knob from the
/// control's centre; the offset, divided by movementRange (canvas units) and
/// held within the unit circle, is the value of the two axes. Releasing the
/// finger centres the knob and zeroes the axes.
class Joystick final : public TouchControl {
 public:
  eng::Ref<eng::UiRect> knob;
  float movementRange = 100;
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";

  Joystick() = default;
  /// Copies the configuration; a copy is not held by any finger.
  Joystick(const Joystick& other);

  /// Current stick position, each axis -1..1, length at most 1.
  eng::Vec2 value() const { return stick; }
  float AxisValue(std::string_view axis) const override;

  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;
  void OnDisable() override;

 private:
  void MoveTo(eng::Vec2 screen);
  void Center();

  int finger = kNoFinger;
  eng::Vec2 stick{0, 0};
  static constexpr int kNoFinger = -1000;
};

}  // namespace kit
