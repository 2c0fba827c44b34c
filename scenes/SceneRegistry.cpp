#include "scenes/SceneRegistry.h"

#include "engine/core/World.h"
#include "scenes/SandboxScene.h"

namespace scenes {

void RegisterScenes(eng::World& world) { world.RegisterScene(kSandboxScene, BuildSandbox); }

std::string StartScene() { return kSandboxScene; }

}  // namespace scenes
