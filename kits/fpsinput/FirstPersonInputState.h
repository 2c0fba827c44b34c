#pragma once
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"

namespace kit {

/// The first-person character's input of the frame: a move vector (x sideways,
/// y forward), jump and sprint flags, and whether the move vector is analog (its
/// length then scales the speed). With feedFromTouchInput on it is refilled early
/// in every frame from TouchInput's "Horizontal", "Vertical", "Jump" and
/// "Sprint" (a flag is set while its axis is not 0); off, the game writes it.
class FirstPersonInputState final : public eng::Component {
 public:
  /// Before every frame update that reads it (the first-person movement runs at -110),
  /// so readers see this frame's input.
  static constexpr int kStepOrder = -1000;

  eng::Vec2 move{0, 0};
  bool jump = false;
  bool sprint = false;
  bool analogMovement = false;
  bool feedFromTouchInput = true;

  void OnFrame() override;
};

}  // namespace kit
