#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace eng {

class Animator;

/// Advances every enabled animator once per frame on scaled time, after the
/// routines (so values set in frame updates and routines count this frame).
class AnimatorSystem final : public WorldSystem {
 public:
  void FrameUpdate(float dt) override;
  /// Called by an animator as it is enabled; it is dropped once disabled or destroyed.
  void Register(Animator* animator);

 private:
  std::vector<Ref<Animator>> animators;
};

}  // namespace eng
