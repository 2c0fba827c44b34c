#pragma once
#include "scenes/gameplay/GamePlayScene.h"

namespace eng {
class Transform;
class World;
}  // namespace eng
class ActivityManger;

// The street life of the "GamePlay" scene: traffic, the first-run cut-scene and the tutorial.
namespace scenes::gameplay {

/// Layers of the traffic, clear of the scene's own (GamePlayScene.h).
namespace trafficlayers {
inline constexpr int kCar = 20;         ///< "Car": car bodies; solid to the player and each other
inline constexpr int kCarSensor = 21;   ///< "CarSensor": the front triggers; see only cars and the player
inline constexpr int kPedestrian = 22;  ///< "Pedestrian": walkers of the street, passed through by cars
}  // namespace trafficlayers

/// Cars appear and end their routes this far from the town's middle along their street: a car
/// (4.6 m long at most) turning at its spawn point stays clear of the town's edge walls.
inline constexpr float kCarRouteEnd = kTownEdge - 3;

/// Car and pedestrian templates under an inactive root, the routes, the pedestrians'
/// points on the sidewalks and the manager that spawns them, with spawning on.
void BuildStreetTraffic(eng::World& world);

/// The arrival cut-scene with its camera, content and sound, and the tutorial panel. The
/// bootstrap's onceEvent plays the cut-scene on a first run, ending at the player's eyes; its
/// end opens the tutorial, which freezes the game until its button is pressed (then
/// "TutorailOnce" is stored).
void BuildFirstRun(eng::World& world, ActivityManger& bootstrap, const eng::Transform& playerEye);

}  // namespace scenes::gameplay
