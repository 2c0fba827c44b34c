#include "engine/runtime/EngineSystems.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/io/PrefsAutoSave.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void InstallEngineSystems(World& world) {
  // The UI reads the input state that the input system rolls at the start of the frame.
  world.AddSystem<InputSystem>();
  world.AddSystem<UiSystem>();
  world.AddSystem<PhysicsWorld>();
  // Frame step 4: tweens, then navigation agents, then animators.
  world.AddSystem<TweenSystem>();
  world.AddSystem<NavMeshSystem>();
  world.AddSystem<AnimatorSystem>();
  world.AddSystem<AudioSystem>();
  world.AddSystem<PrefsAutoSave>();
}

}  // namespace eng
