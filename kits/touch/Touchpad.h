#pragma once
#include <string>

#include "kits/touch/TouchControl.h"

namespace kit {

/// A look pad. While the finger that pressed it moves, the two axes give the
/// frame's movement in pixels times sensitivity (the mouse axes' own scale by
/// default); they read 0 in frames without movement.
class Touchpad final : public TouchControl {
 public:
  float sensitivity = 0.1f;
  std::string horizontalAxis = "Mouse X";
  std::string verticalAxis = "Mouse Y";

  Touchpad() = default;
  /// Copies the configuration; a copy is not held by any finger.
  Touchpad(const Touchpad& other);

  float AxisValue(std::string_view axis) const override;

  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;
  void OnDisable() override;

 private:
  /// The movement of the current frame, zero in any other.
  eng::Vec2 FrameDelta() const;

  int finger = kNoFinger;
  eng::Vec2 delta{0, 0};
  long deltaFrame = -1;
  static constexpr int kNoFinger = -1000;
};

}  // namespace kit
