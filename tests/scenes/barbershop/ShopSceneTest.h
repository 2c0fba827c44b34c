/*
 * Builds a minimal shop site in code and gives tests the finished shop through one shared member,
 * parts. SetUp only registers the scene; loading it runs the builder that fills parts, so a test
 * calls LoadShop before reading them.
 */
#pragma once
#include <string>

#include "engine/core/Layers.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "scenes/SceneKit.h"
#include "scenes/barbershop/BarberShopScene.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/GameTest.h"

namespace test {

/// A world with a small shop site: a floor, two chair points, a dressing-table point, a couch
/// point and a spawn point; the barber shop is built into it by loading the scene "ShopSite".
class ShopSceneTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Added only when the base fixture has not done so, to avoid a second physics system.
    if (!world->GetSystem<eng::PhysicsWorld>()) world->AddSystem<eng::PhysicsWorld>();
    eng::Layers::SetName(scenes::layers::kPlayer, "Player");
    eng::Layers::SetName(scenes::layers::kHair, "hair");
    eng::Layers::SetName(scenes::layers::kInteractable, "Interactable");
    eng::Layers::SetName(scenes::layers::kClipper, "Clipper");
    // The callback captures the fixture, so it must not run after the fixture is gone; a repeated
    // load overwrites parts.
    world->RegisterScene("ShopSite", [this](eng::World& w, eng::Scene&) {
      parts = scenes::barbershop::BuildBarberShop(w, BuildSite(w));
    });
  }

  void LoadShop() { world->LoadScene("ShopSite"); }

  scenes::barbershop::ShopSite BuildSite(eng::World& w) {
    using scenes::Child;
    auto* shop = Child(w, "Shop", nullptr);
    // A slab 0.2 thick centred at y = -0.1, which puts its top at y = 0, the height of the points.
    auto* ground = Child(w, "Ground", shop, {0, -0.1f, 0});
    ground->AddComponent<eng::BoxCollider>()->SetSize({30, 0.2f, 30});
    ground->AddComponent<eng::NavMeshSource>()->SetBox({0, 0, 0}, {30, 0.2f, 30}, true);
    Points(w, shop, "Chair", {{-2, 0, 2}, {2, 0, 2}});
    Points(w, shop, "DressingTable", {{0, 0, 4}});
    Points(w, shop, "Couch", {{0, 0, -2}});
    auto* environment = Child(w, "Environment", nullptr);
    auto* spawns = Child(w, "CustomerSpawnPoints", environment);
    Child(w, "CustomerSpawnPoint0", spawns, {0, 0, -10});
    Child(w, "Customers", environment);
    return scenes::barbershop::FindShopSite(*shop, *environment);
  }

  // Names follow the kind: "Chair" gives ChairPoints with ChairPoint0 and ChairPoint1 inside, and
  // an empty ChairHolder beside it. LayoutTest finds objects by these names.
  static void Points(eng::World& w, eng::SceneObject* shop, const std::string& kind,
                     const std::vector<eng::Vec3>& at) {
    auto* group = scenes::Child(w, kind + "Points", shop);
    for (size_t i = 0; i < at.size(); ++i) scenes::Child(w, kind + "Point" + std::to_string(i), group, at[i]);
    scenes::Child(w, kind + "Holder", shop);
  }

  scenes::barbershop::BarberShopParts parts;
};

}  // namespace test
