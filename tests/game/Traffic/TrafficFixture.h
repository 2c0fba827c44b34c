#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Traffic/CarMover.h"
#include "game/Traffic/CarTrigger.h"
#include "game/Traffic/HumanTraffic.h"
#include "game/Traffic/TrafficManager.h"
#include "tests/game/Ai_System/CustomerFixture.h"

namespace test {

/// A manager with one car template and one pedestrian template under an inactive root,
/// parents for what it spawns, and helpers for routes, blockers and stepping. Spawning is
/// off until a test turns it on.
class TrafficFixture : public CustomerFixture {
 protected:
  void SetUp() override {
    CustomerFixture::SetUp();
    templates = world->CreateObject("Templates");
    templates->SetActive(false);
    // Made inactive and then put under the inactive root, so that no template step runs.
    carTemplate = Car("CarTemplate", {0, 0, 0}, templates);
    humanTemplate = Character<HumanTraffic>("PedestrianTemplate", {0, 0, 0}, false);
    humanTemplate->transform()->SetParent(templates->transform());
    humanTemplate->gameObject()->SetActive(true);

    auto* managerObject = world->CreateObject("Traffic");
    managerObject->SetActive(false);
    manager = managerObject->AddComponent<TrafficManager>();
    manager->cars = {carTemplate};
    manager->humans = {humanTemplate};
    manager->spawnCarParent = world->CreateObject("Cars")->transform();
    manager->spawnParent = world->CreateObject("Pedestrians")->transform();
  }
  void StartManager() { manager->gameObject()->SetActive(true); }

  /// A car as the templates make it: a kinematic body tagged "Car", a 2 x 1.5 x 4.4 m body box,
  /// and a front trigger 4 m long ahead of it with the trigger component and a horn.
  CarMover* Car(const std::string& name, eng::Vec3 at, eng::SceneObject* parent = nullptr) {
    auto* car = world->CreateObject(name);
    if (parent) car->transform()->SetParent(parent->transform());
    car->tag = "Car";
    car->transform()->SetPosition(at);
    auto* body = car->AddComponent<eng::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* box = car->AddComponent<eng::BoxCollider>();
    box->SetCenter({0, 0.75f, 0});
    box->SetSize({2, 1.5f, 4.4f});
    auto* mover = car->AddComponent<CarMover>();
    auto* wheel = world->CreateObject("Wheel");
    wheel->transform()->SetParent(car->transform(), false);
    mover->frontLeftWheel = wheel->transform();
    auto* front = world->CreateObject("FrontTrigger");
    front->transform()->SetParent(car->transform(), false);
    auto* volume = front->AddComponent<eng::BoxCollider>();
    volume->SetTrigger(true);
    volume->SetCenter({0, 0.75f, 4.4f});
    volume->SetSize({2, 1.5f, 4});
    auto* trigger = front->AddComponent<CarTrigger>();
    trigger->carMover = mover;
    auto* horn = front->AddComponent<eng::AudioSource>();
    horn->SetClip(eng::AudioSynth::Tone({.name = "horn", .duration = 1}));
    trigger->horn = horn;
    return mover;
  }
  static eng::AudioSource* Horn(CarMover* car) {
    return car->transform()->Find("FrontTrigger")->gameObject()->GetComponent<eng::AudioSource>();
  }
  /// A route of points at the given positions.
  WaypointsSet Route(const std::vector<eng::Vec3>& points) {
    WaypointsSet set;
    for (size_t i = 0; i < points.size(); ++i) set.waypoint.emplace_back(Point("P" + std::to_string(i), points[i]));
    return set;
  }
  /// A standing collider tagged "Player".
  eng::BoxCollider* PlayerAt(eng::Vec3 at) {
    auto* player = world->CreateObject("Player");
    player->tag = "Player";
    player->transform()->SetPosition(at);
    auto* box = player->AddComponent<eng::BoxCollider>();
    box->SetCenter({0, 0.9f, 0});
    box->SetSize({0.7f, 1.8f, 0.7f});
    return box;
  }
  std::vector<CarMover*> LiveCars() const { return Spawned<CarMover>(*manager->spawnCarParent); }
  std::vector<HumanTraffic*> LivePedestrians() const { return Spawned<HumanTraffic>(*manager->spawnParent); }

  eng::SceneObject* templates = nullptr;
  CarMover* carTemplate = nullptr;
  HumanTraffic* humanTemplate = nullptr;
  TrafficManager* manager = nullptr;

 private:
  template <class T>
  static std::vector<T*> Spawned(const eng::Transform& parent) {
    std::vector<T*> out;
    for (int i = 0; i < parent.childCount(); ++i) {
      eng::SceneObject* o = parent.GetChild(i)->gameObject();
      if (!o->IsAlive()) continue;
      if (T* t = o->GetComponent<T>()) out.push_back(t);
    }
    return out;
  }
};

}  // namespace test
