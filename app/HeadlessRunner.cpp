/*
 * Runs the game with no window: script, data folder, world and scene in that order, then a loop of
 * single frames, each of them timed. Exit code 2 means the script did not load, 1 a scene that did
 * not load or a script with failures.
 */
#include "app/HeadlessRunner.h"

#include "app/AppWorld.h"
#include "app/RunTimer.h"
#include "app/script/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace app {

int RunHeadless(const AppOptions& options) {
  std::optional<std::vector<ScriptCommand>> script;
  // Loaded before anything is opened, so a bad script leaves the data folder untouched.
  if (!options.script.empty() && !(script = LoadScript(options.script))) return 2;
  OpenDataFolder(options);
  eng::World world;
  PrepareWorld(world);
  ScriptRunner* runner = script ? world.AddSystem<ScriptRunner>(std::move(*script)) : nullptr;
  const std::string scene = SceneToStart(options);
  RunTimer timer;
  timer.SceneLoading();
  if (!world.LoadScene(scene)) return 1;
  const int frames = options.frames < 0 ? 600 : options.frames;
  // With a script its end alone stops the loop, and the frame count is ignored.
  for (int frame = 0; runner ? !runner->Finished() : frame < frames; ++frame) {
    timer.FrameStarting();
    world.RunFrames(1);
    timer.FrameDone();
  }
  world.Quit();
  CloseServices();
  timer.Report("headless");
  eng::Log::Info("Headless run done: " + std::to_string(world.clock().frameCount) + " frames of " + scene);
  return runner && runner->Failures() > 0 ? 1 : 0;
}

}  // namespace app
