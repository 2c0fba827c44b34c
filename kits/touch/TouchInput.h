#pragma once
#include <string_view>

#include "engine/core/MathUtil.h"
#include "engine/input/KeyCode.h"

namespace kit {

/// What the game reads instead of the engine's input: a scripted axis value first,
/// then the touch rig, then the engine's keyboard and mouse.
class TouchInput {
 public:
  /// A scripted value of the axis when one is held, else the first non-zero value a
  /// rig control gives it, else Input::GetAxis(name) (so also when no rig is active).
  static float GetAxis(std::string_view name);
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
