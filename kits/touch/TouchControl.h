#pragma once
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/ui/Selectable.h"

namespace kit {

/// Base of the on-screen touch controls. Enabled controls in active objects form
/// the rig that TouchInput reads; hiding the controls' canvas takes them out of it
/// (they stay known to the rig, so TouchInput can tell an axis whose controls are
/// hidden from one that no control drives). Each control follows the one finger
/// that pressed it and ignores the others until that finger lifts.
class TouchControl : public eng::Selectable {
 public:
  TouchControl() = default;
  /// A copy is not held by any finger.
  TouchControl(const TouchControl& other) : Selectable(other) {}

  /// This control's value of a named axis (0 when it drives no such axis).
  virtual float AxisValue(std::string_view /*axis*/) const { return 0; }
  /// Whether this control drives the named axis at all.
  virtual bool DrivesAxis(std::string_view /*axis*/) const { return false; }
  /// Whether this control holds the key down now.
  virtual bool HoldsKey(eng::KeyCode /*key*/) const { return false; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerDown(const eng::PointerEvent& e) final;
  void OnDrag(const eng::PointerEvent& e) final;
  void OnPointerUp(const eng::PointerEvent& e) final;

  /// The controls of the rig now, in the order they were enabled (borrowed for one call).
  static std::vector<TouchControl*> ActiveRig();
  /// Whether a live control that has been enabled, shown or hidden now, drives the axis.
  static bool RigDrivesAxis(std::string_view axis);

 protected:
  bool HeldByFinger() const { return finger != kNoFinger; }
  /// The control's own finger pressed, moved, and lifted (or the control was disabled).
  virtual void OnFingerDown(const eng::PointerEvent&) {}
  virtual void OnFingerMove(const eng::PointerEvent&) {}
  virtual void OnFingerUp() {}

 private:
  static constexpr int kNoFinger = -1000;
  int finger = kNoFinger;
};

}  // namespace kit
