#pragma once
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/tween/TweenRef.h"

namespace eng {

class Object;
class Tween;

/// Runs every tween of the world after the routines of each frame, on scaled
/// time (time scale 0 freezes them), in creation order: when several tweens
/// write one property, the one made last writes last. A tween ends when it
/// completes, is killed, or its target is destroyed or its scene unloaded;
/// inactive targets keep tweening. Add it once with world.AddSystem<TweenSystem>().
class TweenSystem final : public WorldSystem {
 public:
  /// Takes the tween; it first moves in the next frame update (this frame's, if not run yet).
  TweenRef Add(std::shared_ptr<Tween> tween);
  /// Kills every tween of the target, without callbacks; returns how many.
  int KillTarget(const Object* target);
  /// Tweens not yet completed or killed whose target is alive (waiting ones too).
  int ActiveCount() const;

  void FrameUpdate(float dt) override;
  void OnSceneUnloading(int sceneId) override;

 private:
  std::vector<std::shared_ptr<Tween>> tweens;
};

}  // namespace eng
