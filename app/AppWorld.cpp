#include "app/AppWorld.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefStore.h"
#include "engine/io/PrefsAutoSave.h"
#include "engine/tween/TweenSystem.h"
#include "scenes/SceneRegistry.h"

namespace app {

void OpenDataFolder(const AppOptions& options) {
  if (!options.dataDir.empty()) eng::DataFolder::SetOverride(options.dataDir);
  eng::Prefs::Store().Open(eng::DataFolder::Path() / eng::Prefs::kFileName);
}

void PrepareWorld(eng::World& world) {
  // Frame step 4 runs tweens, then animators; the audio system then pumps its device.
  world.AddSystem<eng::TweenSystem>();
  world.AddSystem<eng::AnimatorSystem>();
  world.AddSystem<eng::AudioSystem>();
  world.AddSystem<eng::PrefsAutoSave>();
  scenes::RegisterScenes(world);
}

std::string SceneToStart(const AppOptions& options) {
  return options.scene.empty() ? scenes::StartScene() : options.scene;
}

}  // namespace app
