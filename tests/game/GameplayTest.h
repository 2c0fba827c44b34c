#pragma once
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/GameTest.h"

namespace test {

/// The game's world with physics, stepped one physics step per frame.
class GameplayTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Until the engine's set-up installs physics with the other systems.
    if (!world->GetSystem<eng::PhysicsWorld>()) world->AddSystem<eng::PhysicsWorld>();
  }
  /// Frames of exactly one physics step (0.02 s) each.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) world->Frame(world->settings().fixedDeltaTime);
  }
  eng::InputSystem& Input() { return *world->GetSystem<eng::InputSystem>(); }
  eng::SceneObject* Object(const std::string& name, eng::Vec3 position = {0, 0, 0}) {
    auto* o = world->CreateObject(name);
    o->transform()->SetPosition(position);
    return o;
  }
  eng::BoxCollider* Box(const std::string& name, eng::Vec3 position, eng::Vec3 size = {1, 1, 1}, bool trigger = false) {
    auto* box = Object(name, position)->AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
  }
};

}  // namespace test
