#include "app/HeadlessRunner.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefStore.h"
#include "engine/io/PrefsAutoSave.h"
#include "scenes/SceneRegistry.h"

namespace app {

int RunHeadless(const AppOptions& options) {
  if (!options.dataDir.empty()) eng::DataFolder::SetOverride(options.dataDir);
  eng::Prefs::Store().Open(eng::DataFolder::Path() / eng::Prefs::kFileName);
  eng::World world;
  world.AddSystem<eng::PrefsAutoSave>();
  scenes::RegisterScenes(world);
  std::string scene = options.scene.empty() ? scenes::StartScene() : options.scene;
  if (!world.LoadScene(scene)) return 1;
  world.RunFrames(options.frames < 0 ? 600 : options.frames);
  world.Quit();
  eng::Log::Info("Headless run done: " + std::to_string(options.frames) + " frames of " + scene);
  return 0;
}

}  // namespace app
