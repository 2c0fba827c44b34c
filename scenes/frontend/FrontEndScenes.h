#pragma once

namespace eng {
class World;
struct Scene;
}  // namespace eng

namespace scenes {

/// Name of the app's first scene.
inline constexpr const char* kSplashScene = "Splash";

/// The connectivity gate and the loading screen into "MainMenu"; makes the persistent audio object.
void BuildSplash(eng::World& world, eng::Scene& scene);
/// The main menu with its coin bar, settings, player name and loading panel.
void BuildMainMenu(eng::World& world, eng::Scene& scene);

}  // namespace scenes
