#pragma once
#include <string>

#include "kits/touch/TouchControl.h"

namespace kit {

/// A look pad. While its finger moves, the two axes give the rate of its movement:
/// the frame's movement in pixels times sensitivity (the mouse axes' own scale by
/// default), per TouchInput::kRateFrameTime of the frame's time; they read 0 in
/// frames without movement.
class Touchpad final : public TouchControl {
 public:
  float sensitivity = 0.1f;
  std::string horizontalAxis = "Mouse X";
  std::string verticalAxis = "Mouse Y";

  float AxisValue(std::string_view axis) const override;
  bool DrivesAxis(std::string_view axis) const override { return axis == horizontalAxis || axis == verticalAxis; }

 protected:
  void OnFingerMove(const eng::PointerEvent& e) override;

 private:
  /// The movement of the current frame, zero in any other.
  eng::Vec2 FrameDelta() const;

  eng::Vec2 delta{0, 0};
  long deltaFrame = -1;
};

}  // namespace kit
