#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/WorldTest.h"

namespace test {

/// A world with a PhysicsWorld; Step runs frames of exactly one physics step each.
class PhysicsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    world->AddSystem<eng::PhysicsWorld>();
  }
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) world->Frame(world->settings().fixedDeltaTime);
  }
  eng::SceneObject* Object(const std::string& name, eng::Vec3 position, int layer = 0) {
    auto* o = world->CreateObject(name);
    o->transform()->SetPosition(position);
    o->layer = layer;
    return o;
  }
  eng::BoxCollider* Box(const std::string& name, eng::Vec3 position, eng::Vec3 size = {1, 1, 1}, bool trigger = false,
                        int layer = 0) {
    auto* box = Object(name, position, layer)->AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
  }
  /// Name of the first hit's collider object along +z from origin, "" for none.
  static std::string RayZ(eng::Vec3 origin, uint32_t mask = eng::Layers::kDefaultRaycastMask,
                          eng::QueryTriggers triggers = eng::QueryTriggers::Collide) {
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast({origin, {0, 0, 1}}, hit, 100, mask, triggers)) return "";
    return hit.collider->name();
  }
};

/// Writes "<receiver object>:<Enter|Stay|Exit>:<other collider's object>" for every trigger call it gets.
class TriggerLog : public eng::Component {
 public:
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
  void OnTriggerEnter(eng::Collider& other) override { Note("Enter", other); }
  void OnTriggerStay(eng::Collider& other) override { Note("Stay", other); }
  void OnTriggerExit(eng::Collider& other) override { Note("Exit", other); }

 private:
  void Note(const char* what, eng::Collider& other) { Lines().push_back(name() + ":" + what + ":" + other.name()); }
};

}  // namespace test
