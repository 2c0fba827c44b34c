#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/Traffic/CarMover.h"
#include "game/Traffic/CarTrigger.h"
#include "game/Traffic/HumanTraffic.h"
#include "game/Traffic/TrafficManager.h"
#include "scenes/SceneKit.h"
#include "scenes/barbershop/CustomerParts.h"
#include "scenes/art/Palette.h"
#include "scenes/gameplay/CarLooks.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/SceneArt.h"
#include "scenes/gameplay/StreetLife.h"

namespace scenes::gameplay {

namespace {

using namespace trafficlayers;

// The town's streets (Town.cpp): centre lines at -60, -20, 20 and 60, 10 m wide; cars keep
// to the right, 2.5 m from the centre line.
constexpr float kLane = 2.5f;

void SetUpLayers() {
  eng::Layers::SetName(kCar, "Car");
  eng::Layers::SetName(kCarSensor, "CarSensor");
  eng::Layers::SetName(kPedestrian, "Pedestrian");
  // A front trigger reacts to cars and the player only, and pedestrians walk through cars
  // (no car pushes them and none stops for them).
  for (int layer = 0; layer < eng::Layers::kCount; ++layer) {
    if (layer != kCar && layer != layers::kPlayer) eng::Physics::IgnoreLayerCollision(kCarSensor, layer);
  }
  eng::Physics::IgnoreLayerCollision(kCar, kPedestrian);
}

/// A wheel pivot (turned about its x axis by the car) holding a tyre whose axis is x.
eng::Transform* Wheel(eng::World& world, eng::SceneObject* car, std::string name, eng::Vec3 at, const art::Model& wheel) {
  auto* pivot = Child(world, std::move(name), car, at);
  auto* tyre = ModelObject(world, "Tyre", pivot, wheel);
  tyre->transform()->SetLocalEulerAngles({0, 0, 90});
  return pivot->transform();
}

CarMover* CarTemplate(eng::World& world, eng::SceneObject* holder, const cars::CarLook& look,
                      const eng::AudioClipPtr& horn) {
  auto* car = ModelObject(world, look.name, holder, cars::Body(look));
  car->tag = "Car";
  car->layer = kCar;
  const float front = look.body.z / 2;
  auto* body = car->AddComponent<eng::Rigidbody>();
  body->SetKinematic(true);
  body->SetUseGravity(false);
  auto* box = car->AddComponent<eng::BoxCollider>();
  const float height = cars::kClearance + look.body.y + look.cabin.y;
  box->SetCenter({0, height / 2, 0});
  box->SetSize({look.body.x, height, look.body.z});

  auto* mover = car->AddComponent<CarMover>();
  const art::Model wheel = cars::Wheel();
  const float wx = look.body.x / 2 - 0.1f, wz = look.body.z / 2 - 0.8f, r = cars::kWheelRadius;
  mover->frontLeftWheel = Wheel(world, car, "WheelFrontLeft", {-wx, r, wz}, wheel);
  mover->frontRightWheel = Wheel(world, car, "WheelFrontRight", {wx, r, wz}, wheel);
  mover->rearLeftWheel = Wheel(world, car, "WheelRearLeft", {-wx, r, -wz}, wheel);
  mover->rearRightWheel = Wheel(world, car, "WheelRearRight", {wx, r, -wz}, wheel);

  // The front trigger reaches from just ahead of the bumper to 4 m ahead, lane wide.
  auto* sensor = Child(world, "FrontTrigger", car);
  sensor->layer = kCarSensor;
  auto* volume = sensor->AddComponent<eng::BoxCollider>();
  volume->SetTrigger(true);
  volume->SetCenter({0, 0.9f, front + 2.2f});
  volume->SetSize({look.body.x, 1.8f, 4});
  auto* trigger = sensor->AddComponent<CarTrigger>();
  trigger->carMover = mover;
  auto* hornSource = sensor->AddComponent<eng::AudioSource>();
  hornSource->SetClip(horn);
  trigger->horn = hornSource;
  return mover;
}

/// Two short blasts on a square wave.
eng::AudioClipPtr HornClip() {
  eng::MelodyVoice low{eng::Waveform::Square, 0.18f, {0.01f, 0.05f, 0.9f, 0.05f}, {{57, 1}, {eng::Note::kRest, 0.4f}, {57, 1.6f}}};
  eng::MelodyVoice high{eng::Waveform::Square, 0.12f, {0.01f, 0.05f, 0.9f, 0.05f}, {{61, 1}, {eng::Note::kRest, 0.4f}, {61, 1.6f}}};
  return eng::AudioSynth::Melody({"CarHorn", 200, {low, high}});
}

HumanTraffic* PedestrianTemplate(eng::World& world, eng::SceneObject* holder, const barbershop::CustomerLook& look) {
  const barbershop::customer::Body body = barbershop::customer::BuildBody(world, holder, look, true);
  eng::SceneObject* root = body.root;
  root->name = "Pedestrian" + look.name;
  root->layer = kPedestrian;
  auto* walker = barbershop::customer::AddWalker<HumanTraffic>(root);
  walker->walkingSpeed = 1.6f;
  return walker;
}

/// Right-hand routes from edge to edge. A turn's corner point lies 3 m short of the lane it
/// turns into, so that the car's swing ends in that lane; points are tens of metres apart.
std::vector<std::vector<eng::Vec3>> CarRoutes() {
  const float e = kCarRouteEnd;
  return {
      {{-e, 0, -20 - kLane}, {e, 0, -20 - kLane}},                         // east in front of the shop
      {{e, 0, -20 + kLane}, {-e, 0, -20 + kLane}},                         // west in front of the shop
      {{20 + kLane, 0, -e}, {20 + kLane, 0, e}},                           // north past the shop's east side
      {{-20 - kLane, 0, e}, {-20 - kLane, 0, -e}},                         // south past its west side
      {{-e, 0, 20 - kLane}, {57.5f - 3, 0, 20 - kLane}, {60 - kLane, 0, -e}},  // east, then right to the south
      {{e, 0, -60 + kLane}, {-57.5f + 3, 0, -60 + kLane}, {-60 + kLane, 0, e}},  // west, then right to the north
      {{-e, 0, 60 - kLane}, {e, 0, 60 - kLane}},                           // east along the far street
  };
}

/// Sidewalk points beside the shop's block and its neighbours, away from the shop's front.
std::vector<eng::Vec3> PedestrianPoints() {
  constexpr float kCurb = 0.15f, kNear = 13.5f, kFar = 26.5f;
  return {{kNear, kCurb, -4},  {kNear, kCurb, 6},   {kNear, kCurb, kNear}, {-kNear, kCurb, 3},
          {-kNear, kCurb, kNear}, {kFar, kCurb, -kNear}, {kFar, kCurb, 3},  {-kFar, kCurb, -kNear},
          {-kFar, kCurb, 3},   {-6, kCurb, kFar},   {7, kCurb, kFar}};
}

eng::Transform* Point(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec3 at) {
  return Child(world, std::move(name), parent, at)->transform();
}

}  // namespace

void BuildStreetTraffic(eng::World& world) {
  SetUpLayers();
  auto* root = world.CreateObject("StreetTraffic");
  auto* templates = Child(world, "TrafficTemplates", root);
  templates->SetActive(false);

  auto* manager = Child(world, "TrafficManager", root)->AddComponent<TrafficManager>();
  const auto horn = HornClip();
  namespace palette = art::palette;
  const cars::CarLook looks[] = {
      {"CarRed", palette::kBarberRed, {1.8f, 0.65f, 4.2f}, {1.6f, 0.6f, 1.6f}, 0.2f},
      {"CarBlue", palette::kBarberBlue, {1.8f, 0.6f, 4.0f}, {1.6f, 0.62f, 1.5f}, 0.3f},
      {"TaxiYellow", palette::kCoinGold, {1.85f, 0.65f, 4.4f}, {1.65f, 0.6f, 1.7f}, 0.1f, true},
      {"VanWhite", palette::kTrim, {2.0f, 1.1f, 4.6f}, {1.9f, 0.7f, 1.6f}, -0.9f},
  };
  for (const cars::CarLook& look : looks) manager->cars.emplace_back(CarTemplate(world, templates, look, horn));
  for (const auto& look : barbershop::PedestrianLooks()) {
    manager->humans.emplace_back(PedestrianTemplate(world, templates, look));
  }

  auto* routes = Child(world, "CarRoutes", root);
  const auto carRoutes = CarRoutes();
  for (size_t r = 0; r < carRoutes.size(); ++r) {
    auto* route = Child(world, "Route" + std::to_string(r), routes);
    WaypointsSet set;
    for (size_t i = 0; i < carRoutes[r].size(); ++i) {
      set.waypoint.emplace_back(Point(world, "Point" + std::to_string(i), route, carRoutes[r][i]));
    }
    manager->waypointsSets.push_back(std::move(set));
  }
  auto* walkPoints = Child(world, "PedestrianPoints", root);
  const auto points = PedestrianPoints();
  for (size_t i = 0; i < points.size(); ++i) {
    manager->humanWaypoints->emplace_back(Point(world, "PedestrianPoint" + std::to_string(i), walkPoints, points[i]));
  }
  manager->spawnCarParent = Child(world, "Cars", root)->transform();
  manager->spawnParent = Child(world, "Pedestrians", root)->transform();
  manager->startTrafficSpawn = true;
  manager->startPublicSpawn = true;
}

}  // namespace scenes::gameplay
