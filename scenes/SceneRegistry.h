#pragma once
#include <string>

namespace eng {
class World;
}

namespace scenes {

/// Registers every scene builder of the game with the world.
void RegisterScenes(eng::World& world);
/// The scene the game starts in.
std::string StartScene();

}  // namespace scenes
