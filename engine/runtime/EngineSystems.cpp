#include "engine/runtime/EngineSystems.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/io/PrefsAutoSave.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

void InstallEngineSystems(World& world) {
  world.AddSystem<TweenSystem>();
  world.AddSystem<AnimatorSystem>();
  world.AddSystem<AudioSystem>();
  world.AddSystem<PrefsAutoSave>();
}

}  // namespace eng
