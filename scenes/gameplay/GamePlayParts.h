#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Bounds.h"
#include "engine/render/Texture.h"
#include "game/Scripts/Managers/GameManager.h"
#include "kits/minimap/Minimap.h"

namespace eng {
class Camera;
class SceneObject;
class SpriteRenderer;
class World;
}  // namespace eng
namespace kit {
class VirtualCamera;
class WaypointGraph;
}  // namespace kit
namespace Vesk {
class PlayerManager;
class SoundEffects;
class UiManager;
}  // namespace Vesk
class ElectricityBox;
class FireHydrant;
class PipeSystem;
class TapSystem;

// The parts of the "GamePlay" scene, each built by its own file and wired together by GamePlayScene.cpp.
namespace scenes::gameplay {

/// Streets, sidewalks, the other buildings, lamps and the street graph.
struct TownParts {
  eng::SceneObject* root = nullptr;
  kit::WaypointGraph* streets = nullptr;
  std::vector<kit::MapBlock> mapBlocks;
};
TownParts BuildTown(eng::World& world, eng::SceneObject* environment);
/// The walls round the town at kTownEdge, under the town's root.
void BuildTownEdge(eng::World& world, eng::SceneObject* town, float groundSize);

/// The barber shop: rooms, door, barber area, placement points, extension parts,
/// wallpaper walls, the computer desk, and the points outside it.
struct ShopParts {
  eng::SceneObject* root = nullptr;
  eng::SceneObject* door = nullptr;
  eng::SceneObject* openShopPart = nullptr;
  eng::SceneObject* closeShopPart = nullptr;
  std::vector<eng::SpriteRenderer*> walls;
  std::vector<eng::SpritePtr> wallpapers;
  eng::SceneObject* playerSpawnPoint = nullptr;
  kit::MapBlock mapBlock;
  /// The rooms' inside, out to the middle of their walls and from below the floor to the roof's underside.
  eng::Bounds room;
};
ShopParts BuildShop(eng::World& world, eng::SceneObject* environment);

/// The player: body, cameras, carry points, tools and the shaver.
struct PlayerParts {
  eng::SceneObject* body = nullptr;
  Vesk::PlayerManager* manager = nullptr;
  kit::VirtualCamera* virtualCamera = nullptr;
  eng::SceneObject* inventrySet = nullptr;
  eng::SceneObject* shaverSet = nullptr;
  std::vector<Vesk::Tools> tools;
};
/// footsteps: the clips of the player's steps.
PlayerParts BuildPlayerRig(eng::World& world, const eng::SceneObject& spawnPoint,
                           std::vector<eng::AudioClipPtr> footsteps);

/// The HUD canvas with every widget of the HUD manager and the tap-to-fill game.
struct HudParts {
  Vesk::UiManager* ui = nullptr;
  /// The HUD's lowest layer, for markers over the world (off-screen indicator).
  eng::SceneObject* markers = nullptr;
  TapSystem* tapSystem = nullptr;
  kit::Minimap* minimap = nullptr;
};
HudParts BuildHud(eng::World& world);

/// The town jobs: the fire hydrant, the electricity box, the gas pipeline with its loose pipes,
/// the garbage and the trash bin, the order in which the jobs call, and the off-screen
/// indicator under the HUD that points at their markers.
struct JobsParts {
  FireHydrant* hydrant = nullptr;
  ElectricityBox* box = nullptr;
  PipeSystem* pipes = nullptr;
};
JobsParts BuildTownJobs(eng::World& world, eng::SceneObject* town, const HudParts& hud);

/// Generated clips of the gameplay scene.
namespace sounds {
Vesk::SoundEffects* BuildSoundEffects(eng::World& world);
std::vector<eng::AudioClipPtr> Footsteps();
eng::AudioClipPtr PhoneRing();
eng::AudioClipPtr CoinChime();
eng::AudioClipPtr ShaverBuzz();
eng::AudioClipPtr WaterLeak();
eng::AudioClipPtr Sparks();
eng::AudioClipPtr GasLeak();
}  // namespace sounds

}  // namespace scenes::gameplay
