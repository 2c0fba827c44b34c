#include "app/AppWorld.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefStore.h"
#include "engine/io/PrefsAutoSave.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "scenes/SceneRegistry.h"

namespace app {

void OpenDataFolder(const AppOptions& options) {
  if (!options.dataDir.empty()) eng::DataFolder::SetOverride(options.dataDir);
  eng::Prefs::Store().Open(eng::DataFolder::Path() / eng::Prefs::kFileName);
}

void PrepareWorld(eng::World& world) {
  // Step 1: the input state first, then the widgets that read it. Step 4 runs
  // tweens, then animators; the audio system then pumps its device.
  world.AddSystem<eng::InputSystem>();
  world.AddSystem<eng::UiSystem>();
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
