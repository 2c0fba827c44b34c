#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/Ai_System/Ai_Manager.h"
#include "game/Ai_System/SampleAi.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/UiManager.h"
#include "tests/support/GameTest.h"

namespace test {

/// A game world with a dormant hub (game manager and HUD whose fields are used,
/// their own steps not running) and helpers for walkers, seats and customers.
class CustomerFixture : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto* hub = world->CreateObject("Hub");
    hub->SetActive(false);
    gm = hub->AddComponent<Vesk::GameManager>();
    ui = hub->AddComponent<Vesk::UiManager>();
    gm->UI = ui;
    Vesk::GameManager::instance = gm;
  }

  /// A point in the world (a seat, a spawn point, a waypoint).
  eng::Transform* Point(const std::string& name, eng::Vec3 at, eng::Quat rotation = eng::IdentityQuat()) {
    auto* o = world->CreateObject(name);
    o->transform()->SetPositionAndRotation(at, rotation);
    return o->transform();
  }

  /// The four state bools, a trigger and a float, as a character's controller declares them.
  static eng::AnimatorControllerPtr CharacterController() {
    auto c = std::make_shared<eng::AnimatorController>("Character");
    for (const char* name : {"Idle", "Walking", "Running", "Sitting"}) {
      c->AddParameter(name, eng::AnimatorParameterType::Bool);
    }
    c->AddParameter("Wave", eng::AnimatorParameterType::Trigger);
    c->AddParameter("Blend", eng::AnimatorParameterType::Float, 0.5f);
    c->AddState("Idle");
    return c;
  }

  /// A character object with agent, body, animator and collider, and the walker component T.
  template <class T>
  T* Character(const std::string& name, eng::Vec3 at, bool active = true) {
    auto* o = world->CreateObject(name);
    o->SetActive(active);
    o->transform()->SetPosition(at);
    o->tag = "Ai";
    o->AddComponent<eng::NavMeshAgent>();
    o->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
    o->AddComponent<eng::Animator>()->SetController(CharacterController());
    o->AddComponent<eng::BoxCollider>();
    return o->AddComponent<T>();
  }

  /// A customer already given its seat (as the spawner does).
  SampleAi* Customer(const std::string& name, eng::Vec3 at, eng::Transform* seat) {
    auto* c = Character<SampleAi>(name, at);
    c->waypoints->push_back(seat);
    return c;
  }

  /// A HUD hair-type button with the three children the customer expects (child 2: the selection mark).
  eng::Button* HairButton(int index) {
    auto* o = world->CreateObject("HairButton" + std::to_string(index));
    for (const char* child : {"Icon", "Slider", "Selected"}) {
      world->CreateObject(child)->transform()->SetParent(o->transform());
    }
    return o->AddComponent<eng::Button>();
  }
  static eng::SceneObject* Mark(eng::Button* button) { return button->transform()->GetChild(2)->gameObject(); }

  /// Runs physics-step-sized frames (one step each).
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) world->Frame(world->settings().fixedDeltaTime);
  }
  /// Runs fixed-step frames for about this many seconds.
  void RunFor(float seconds) { Step(int(seconds / world->settings().fixedDeltaTime + 0.5f)); }

  Vesk::GameManager* gm = nullptr;
  Vesk::UiManager* ui = nullptr;
};

}  // namespace test
