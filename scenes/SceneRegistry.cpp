/*
 * Ties scene names to the functions that build them, so that the world can make a scene from its
 * name; the mesh cutter scenes are added through a function of their own.
 */
#include "scenes/SceneRegistry.h"

#include "engine/core/World.h"
#include "game/Scripts/Managers/Data.h"
#include "scenes/SandboxScene.h"
#include "scenes/frontend/FrontEndScenes.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/meshcutter/MeshCutterScenes.h"

namespace scenes {

void RegisterScenes(eng::World& world) {
  world.RegisterScene(kSandboxScene, BuildSandbox);
  world.RegisterScene(kSplashScene, BuildSplash);
  world.RegisterScene(Vesk::Data::SceneMainMenu, BuildMainMenu);
  world.RegisterScene(Vesk::Data::SceneGamePlay, BuildGamePlay);
  world.RegisterScene(Vesk::Data::SceneController, BuildController);
  RegisterMeshCutterScenes(world);
}

// Has to be a name that RegisterScenes registers.
std::string StartScene() { return kSplashScene; }

}  // namespace scenes
