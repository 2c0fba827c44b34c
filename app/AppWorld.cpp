/*
 * Holds the start-up steps that windowed and headless runs share. OpenDataFolder settles the
 * folder and settings first, because PrepareWorld also builds a path from that folder.
 */
#include "app/AppWorld.h"

#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PrefStore.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/runtime/EngineSystems.h"
#include "game/frontend/QualityManager.h"
#include "kits/services/Services.h"
#include "scenes/SceneRegistry.h"

namespace app {

AppSettings OpenDataFolder(const AppOptions& options) {
  // Has to come before the first Path() call below, or preferences and settings would be looked up
  // in the default folder.
  if (!options.dataDir.empty()) eng::DataFolder::SetOverride(options.dataDir);
  eng::Prefs::Store().Open(eng::DataFolder::Path() / eng::Prefs::kFileName);
  // The menu's settings apply it too, but a run may start in any scene.
  QualityManager::ApplyStoredQuality();
  AppSettings settings = AppSettings::Load(eng::DataFolder::Path() / AppSettings::kFileName);
  kit::ServiceSettings::Set(settings.services);
  return settings;
}

void CloseServices() { kit::Services::Reset(); }

void PrepareWorld(eng::World& world) {
  eng::InstallEngineSystems(world);
  // Follows the install above, which adds the system that GetSystem looks up here.
  world.GetSystem<eng::NavMeshSystem>()->cacheFolder = eng::DataFolder::Path() / "navmesh";
  scenes::RegisterScenes(world);
}

std::string SceneToStart(const AppOptions& options) {
  return options.scene.empty() ? scenes::StartScene() : options.scene;
}

}  // namespace app
