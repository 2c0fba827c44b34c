#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Layers.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/SceneKit.h"
#include "scenes/barbershop/BarberShopScene.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "tests/support/GameTest.h"

namespace test {

/// A world with a small shop site: a floor, two chair points, a dressing-table point and a
/// couch point, a spawn point, a barber area, a door and a clipper; the barber shop is built
/// into it by loading the scene "ShopSite".
class ShopSceneTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!world->GetSystem<eng::PhysicsWorld>()) world->AddSystem<eng::PhysicsWorld>();
    eng::Layers::SetName(scenes::layers::kPlayer, "Player");
    eng::Layers::SetName(scenes::layers::kHair, "hair");
    eng::Layers::SetName(scenes::layers::kInteractable, "Interactable");
    eng::Layers::SetName(scenes::layers::kClipper, "Clipper");
    world->RegisterScene("ShopSite", [this](eng::World& w, eng::Scene&) {
      parts = scenes::barbershop::BuildBarberShop(w, BuildSite(w));
    });
  }

  void LoadShop() { world->LoadScene("ShopSite"); }

  scenes::barbershop::ShopSite BuildSite(eng::World& w) {
    using scenes::Child;
    auto* shop = Child(w, "Shop", nullptr);
    auto* ground = Child(w, "Ground", shop, {0, -0.1f, 0});
    ground->AddComponent<eng::BoxCollider>()->SetSize({30, 0.2f, 30});
    ground->AddComponent<eng::NavMeshSource>()->SetBox({0, 0, 0}, {30, 0.2f, 30}, true);
    Points(w, shop, "Chair", {{-2, 0, 2}, {2, 0, 2}});
    Points(w, shop, "DressingTable", {{0, 0, 4}});
    Points(w, shop, "Couch", {{0, 0, -2}});
    auto* area = Child(w, "BarberArea", shop, {0, 2, 0});
    area->AddComponent<eng::BoxCollider>()->SetSize({8, 4, 10});
    area->GetComponent<eng::BoxCollider>()->SetTrigger(true);
    auto* door = Child(w, "ShopDoor", shop, {0, 1.2f, -6});
    door->AddComponent<eng::BoxCollider>()->SetSize({1.4f, 2.4f, 0.1f});

    auto* environment = Child(w, "Environment", nullptr);
    auto* spawns = Child(w, "CustomerSpawnPoints", environment);
    Child(w, "CustomerSpawnPoint0", spawns, {0, 0, -10});
    Child(w, "Customers", environment);
    return scenes::barbershop::FindShopSite(*shop, *environment, Shaver(w));
  }

  /// Like the player's clipper: hidden, a kinematic trigger on the clipper's layer, its buzz and falling hair.
  static eng::SceneObject* Shaver(eng::World& w) {
    auto* shaver = scenes::Child(w, "ShaverSet", nullptr);
    shaver->layer = scenes::layers::kClipper;
    auto* blade = shaver->AddComponent<eng::SphereCollider>();
    blade->SetRadius(0.05f);
    blade->SetTrigger(true);
    shaver->AddComponent<eng::Rigidbody>()->SetKinematic(true);
    shaver->AddComponent<eng::AudioSource>()->SetClip(eng::AudioSynth::Noise({.name = "buzz", .duration = 0.5f}));
    auto* particles = scenes::Child(w, "HairParticle", shaver)->AddComponent<eng::ParticleSystem>();
    particles->playOnAwake = false;
    shaver->SetActive(false);
    return shaver;
  }

  static void Points(eng::World& w, eng::SceneObject* shop, const std::string& kind,
                     const std::vector<eng::Vec3>& at) {
    auto* group = scenes::Child(w, kind + "Points", shop);
    for (size_t i = 0; i < at.size(); ++i) scenes::Child(w, kind + "Point" + std::to_string(i), group, at[i]);
    scenes::Child(w, kind + "Holder", shop);
  }

  scenes::barbershop::BarberShopParts parts;
};

}  // namespace test
