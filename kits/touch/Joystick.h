#pragma once
#include <string>

#include "kits/touch/TouchControl.h"

namespace eng {
class UiRect;
}

namespace kit {

/// An on-screen stick. Its finger drags the knob from the control's centre; the
/// offset, divided by movementRange (canvas units) and held within the unit
/// circle, is the value of the two axes. Lifting the finger centres the knob
/// and zeroes the axes.
class Joystick final : public TouchControl {
 public:
  eng::Ref<eng::UiRect> knob;
  float movementRange = 100;
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";

  /// Current stick position, each axis -1..1, length at most 1.
  eng::Vec2 value() const { return HeldByFinger() ? stick : eng::Vec2(0, 0); }
  float AxisValue(std::string_view axis) const override;
  bool DrivesAxis(std::string_view axis) const override { return axis == horizontalAxis || axis == verticalAxis; }

 protected:
  void OnFingerDown(const eng::PointerEvent& e) override { MoveTo(e.position); }
  void OnFingerMove(const eng::PointerEvent& e) override { MoveTo(e.position); }
  void OnFingerUp() override;

 private:
  void MoveTo(eng::Vec2 screen);

  eng::Vec2 stick{0, 0};
};

}  // namespace kit
