#pragma once
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/GameTest.h"

namespace test {

/// The game's world, stepped one physics step per frame, with object helpers.
class GameplayTest : public GameTest {
 protected:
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
