#pragma once
#include "engine/core/MathUtil.h"

namespace eng {
class World;
struct Scene;
}  // namespace eng

namespace scenes {

/// The town with the barber shop, the player, the HUD and the gameplay managers;
/// builds the persistent audio object too when none exists yet.
void BuildGamePlay(eng::World& world, eng::Scene& scene);
/// The touch rig, loaded on top of "GamePlay"; it hands its controls to the HUD of
/// the game manager of the moment (none when loaded on its own).
void BuildController(eng::World& world, eng::Scene& scene);

/// Layers the gameplay scene names (scene set-up also sets which of them touch).
namespace layers {
inline constexpr int kPlayer = 8;        ///< "Player": the player's controller; touches neither "hair" nor "Clipper"
inline constexpr int kHair = 9;          ///< "hair": cuttable hair pieces
inline constexpr int kInteractable = 10; ///< "Interactable": what the look ray may use
inline constexpr int kClipper = 11;      ///< "Clipper": the shaver's trigger; touches only "hair"
inline constexpr int kLooseHair = 12;    ///< "LooseHair": locks the scissors cut off; fall onto the floor (Default) only
}  // namespace layers

/// The town ends at |x| = kTownEdge and |z| = kTownEdge: walls of blocking colliders (kept out
/// of the navigation mesh) stand from there to the end of the ground, so the player, cars and
/// pedestrians stay in town.
inline constexpr float kTownEdge = 69;

/// Where the player starts (the spawn point "PlayerSpawnPoint"), on the sidewalk across the street, facing the shop.
inline constexpr eng::Vec3 kPlayerSpawn{-4.25f, 0.15f, -26.0f};

}  // namespace scenes
