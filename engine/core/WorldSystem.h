#pragma once

namespace eng {

class World;

/// A facility that takes part in the frame (physics, navigation, tweens,
/// input, audio, rendering). Hooks run in the order the systems were added.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  /// Step 1: input poll and the like.
  virtual void BeforeFrame() {}
  /// Step 3, after every component's physics step: advance the simulation.
  virtual void PhysicsSimulate(float /*dt*/) {}
  /// Step 3, after the simulation: trigger callbacks.
  virtual void AfterPhysicsSimulate() {}
  /// Step 4, after routines: tweens, navigation agents, animators (scaled dt).
  virtual void FrameUpdate(float /*dt*/) {}
  /// Step 6 (skipped headless).
  virtual void Render() {}
  /// Step 7, before destroyed objects are freed.
  virtual void EndOfFrame() {}
  /// After a scene finished building and its objects were created and enabled.
  virtual void OnSceneLoaded(int /*sceneId*/) {}
  /// Before a scene's objects are destroyed.
  virtual void OnSceneUnloading(int /*sceneId*/) {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnQuit() {}
};

}  // namespace eng
