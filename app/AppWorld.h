#pragma once
#include <string>

#include "app/AppOptions.h"

namespace eng {
class World;
}

namespace app {

/// Points the data folder where the options say and opens the preference store.
void OpenDataFolder(const AppOptions& options);
/// Adds the engine systems every run needs (before the app's own devices and renderer)
/// and registers the game's scenes.
void PrepareWorld(eng::World& world);
/// The scene named by the options, else the game's start scene.
std::string SceneToStart(const AppOptions& options);

}  // namespace app
