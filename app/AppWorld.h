#pragma once
#include <string>

#include "app/AppOptions.h"
#include "app/AppSettings.h"

namespace eng {
class World;
}

namespace app {

/// Points the data folder where the options say, opens the preference store (and hands its
/// graphics quality to the engine), and reads the settings file; the services' section takes
/// effect for the process.
AppSettings OpenDataFolder(const AppOptions& options);
/// Drops the services before the world they deliver to goes.
void CloseServices();
/// Adds every engine system (eng::InstallEngineSystems: input, widgets, tweens,
/// animators, audio with its null device, preference saving), keeps built
/// navigation meshes in the data folder's "navmesh" folder, and registers the
/// game's scenes. The window adds its devices and the renderer after these.
void PrepareWorld(eng::World& world);
/// The scene named by the options, else the game's start scene.
std::string SceneToStart(const AppOptions& options);

}  // namespace app
