#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSystem.h"
#include "tests/support/WorldTest.h"

namespace test {

/// A world with a navigation system and helpers for tiny box levels.
class NavFixture : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    nav = world->AddSystem<eng::NavMeshSystem>();
  }

  eng::SceneObject* Box(eng::Vec3 center, eng::Vec3 size, bool walkable) {
    auto* o = world->CreateObject(walkable ? "Ground" : "Wall");
    o->transform()->SetPosition(center);
    o->AddComponent<eng::NavMeshSource>()->SetBox(eng::Vec3(0), size, walkable);
    return o;
  }
  /// A walkable square, its top at y = 0, from -half to half on x and z.
  void Floor(float half = 10) { Box({0, -0.5f, 0}, {2 * half, 1, 2 * half}, true); }

  eng::NavMeshAgent* Agent(eng::Vec3 at, const char* name = "Walker") {
    auto* o = world->CreateObject(name);
    o->transform()->SetPosition(at);
    return o->AddComponent<eng::NavMeshAgent>();
  }
  static eng::Vec3 Pos(const eng::NavMeshAgent* a) { return a->transform()->position(); }

  /// Runs frames until done() or maxFrames; true when done() held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 1200) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      world->RunFrames(1);
    }
    return done();
  }

  eng::NavMeshSystem* nav = nullptr;
};

inline float Flat(eng::Vec3 a, eng::Vec3 b) { return glm::length(eng::Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace test
