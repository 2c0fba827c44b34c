#pragma once
#include <string>

#include "app/AppOptions.h"

namespace eng {
class World;
}

namespace app {

/// Points the data folder where the options say and opens the preference store.
void OpenDataFolder(const AppOptions& options);
/// Adds every engine system (eng::InstallEngineSystems: input, widgets, tweens,
/// animators, audio with its null device, preference saving), keeps built
/// navigation meshes in the data folder's "navmesh" folder, and registers the
/// game's scenes. The window adds its devices and the renderer after these.
void PrepareWorld(eng::World& world);
/// The scene named by the options, else the game's start scene.
std::string SceneToStart(const AppOptions& options);

}  // namespace app
