#pragma once
#include <string>

#include "kits/touch/TouchControl.h"

namespace kit {

/// An on-screen button that holds a key (and, when axisName is set, drives that
/// axis at 1) while its finger holds it: F for the tool, Space with "Jump",
/// LeftShift with "Sprint".
class TouchButton final : public TouchControl {
 public:
  eng::KeyCode key = eng::KeyCode::None;
  std::string axisName;

  float AxisValue(std::string_view axis) const override;
  bool DrivesAxis(std::string_view axis) const override { return !axisName.empty() && axis == axisName; }
  bool HoldsKey(eng::KeyCode k) const override { return k == key && HeldByFinger(); }
};

}  // namespace kit
