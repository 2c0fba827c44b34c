#include "app/HeadlessRunner.h"

#include "app/AppWorld.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace app {

int RunHeadless(const AppOptions& options) {
  OpenDataFolder(options);
  eng::World world;
  PrepareWorld(world);
  const std::string scene = SceneToStart(options);
  if (!world.LoadScene(scene)) return 1;
  world.RunFrames(options.frames < 0 ? 600 : options.frames);
  world.Quit();
  eng::Log::Info("Headless run done: " + std::to_string(options.frames) + " frames of " + scene);
  return 0;
}

}  // namespace app
