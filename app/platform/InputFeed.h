#pragma once
#include <cstdint>
#include <map>
#include <set>

#include "engine/core/MathUtil.h"
#include "engine/input/KeyCode.h"

namespace eng {
class InputSystem;
}

namespace app {

/// The engine's input as every platform's event pump feeds it. What it holds (keys, mouse buttons,
/// fingers) is remembered, so that a lost focus lets go of it all (those releases will not come),
/// and fingers get the ids a phone gives them: the lowest that no finger holds, from 1 (0 is the
/// pointer's). Positions are screen pixels, origin bottom left. A null input takes nothing.
class InputFeed {
 public:
  explicit InputFeed(eng::InputSystem* input) : input(input) {}

  void Key(eng::KeyCode key, bool down);
  void MouseButton(int button, bool down, eng::Vec2 position);
  void Pointer(eng::Vec2 position);
  /// Motion that turns the view (the platform feeds it while the view is being turned).
  void LookMotion(eng::Vec2 pixels);
  /// A finger of the platform's own id touched, moved or lifted; a finger the feed does not hold is ignored.
  void FingerDown(int64_t platformId, eng::Vec2 position);
  void FingerMove(int64_t platformId, eng::Vec2 position);
  void FingerUp(int64_t platformId);
  /// The platform took the finger away (a system gesture, an alert): it ends without a release.
  void FingerCancel(int64_t platformId);
  /// Lets go of every held key, button and finger.
  void ReleaseAll();
  eng::InputSystem* System() const { return input; }

 private:
  eng::InputSystem* input;
  std::set<int> heldKeys;              ///< engine key codes
  std::set<int> heldButtons;           ///< engine mouse buttons
  std::map<int64_t, int> fingers;      ///< platform finger id to engine finger id
};

}  // namespace app
