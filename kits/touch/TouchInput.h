#pragma once
#include <string_view>

#include "engine/core/MathUtil.h"
#include "engine/input/KeyCode.h"

namespace kit {

/// What the game reads instead of the engine's input: a scripted axis value first,
/// then the touch rig, then the engine's keyboard and mouse.
///
/// The look axes ("Mouse X", "Mouse Y" and a look pad's) are rates: the motion of the
/// frame over the frame time, in units per sixtieth of a second (at 60 frames per
/// second that is the frame's motion). The game multiplies them by the frame time, so
/// one drag turns the view by one angle at any frame rate.
class TouchInput {
 public:
  /// The frame time that rates are taken over, a sixtieth of a second.
  static constexpr float kRateFrameTime = 1.0f / 60.0f;

  /// A scripted value of the axis when one is held (as given: a look axis's is a rate), else
  /// the first non-zero value a rig control gives it, else Input::GetAxis(name) (a rate for
  /// the mouse axes). The keyboard and the mouse stand for the rig's controls: an axis that
  /// only hidden controls drive (the game hid them behind a panel) reads 0; with no control
  /// for it at all, the engine's axis counts.
  static float GetAxis(std::string_view name);
  /// A motion of this frame, in axis units, as the rate of the look axes (units per
  /// kRateFrameTime of the frame's time, which the world clamps as it does the game's).
  static float MotionRate(float frameMotion);
  /// Holds the axis at value until set again; 0 lets go of it. For the app's
  /// scripted runs, which drive the game through the same reads as a player.
  static void SetScriptedAxis(std::string_view name, float value);
  /// Lets go of every scripted axis.
  static void ClearScriptedAxes();
  /// A rig button holds the key, or the keyboard does.
  static bool GetKey(eng::KeyCode key);
  /// Whether any touch control is active.
  static bool RigActive();

  /// The pointer, as the engine reports it.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static eng::Vec2 mousePosition();
};

}  // namespace kit
