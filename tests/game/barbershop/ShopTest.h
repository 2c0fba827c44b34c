#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "game/Ai_System/Ai_Manager.h"
#include "game/Ai_System/SampleAi.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "kits/vcam/VirtualCamera.h"
#include "tests/game/GameplayTest.h"
#include "tests/game/Managers/HudRig.h"

namespace test {

/// The "GamePlay" hub of HudRig, for the shop's parts, with what the shop adds:
/// the player's look ray on, its tools held by its camera and a carry point
/// below it, the sound effects with clips, and a customer spawner (the shop
/// stays closed, so nobody spawns).
class ShopTest : public GameplayTest {
 protected:
  static constexpr int kHairLayer = 9;

  void SetUp() override {
    GameplayTest::SetUp();
    eng::Layers::SetName(kHairLayer, "hair");
    rig = std::make_unique<HudRig>(*world);
    rig->Load();
    gm = rig->gm;
    player = rig->player;
    ui = rig->ui;
    playerCamera = rig->playerCamera;
    player->usingRaycast = true;
    gm->inventrySet->transform()->SetParent(playerCamera->transform(), false);
    carryPoint = Child(playerCamera->gameObject(), "FurniturePoint", {0, -0.5f, 1})->transform();
    player->furniturePickedPoint = carryPoint;

    // Inactive while wired, so that their creation steps find their references set.
    eng::SceneObject* effects = Object("SoundEffects");
    effects->SetActive(false);
    sounds = effects->AddComponent<Vesk::SoundEffects>();
    sounds->audioSource = effects->AddComponent<eng::AudioSource>();
    auto clip = [](const char* name) { return eng::AudioSynth::Tone({.name = name, .duration = 0.5f}); };
    sounds->pickup = clip("pickup");
    sounds->dropPoint = clip("dropPoint");
    sounds->swipe = clip("swipe");
    sounds->doorLocked = clip("doorLocked");
    effects->SetActive(true);
    eng::SceneObject* spawnerObject = Object("Spawner");
    spawnerObject->SetActive(false);
    spawner = spawnerObject->AddComponent<Ai_Manager>();
    spawner->GM = gm;
    spawnerObject->SetActive(true);
  }

  /// Whether the object (or the component's object) is shown.
  static bool Shown(const eng::SceneObject* o) { return o->activeSelf(); }
  static bool Shown(const eng::Component* c) { return HudRig::Shown(c); }

  /// A customer whose own behaviour is off (the tests drive it): one record per
  /// kind, each with a static look and a parent for its pieces, and a body
  /// collider tagged "Ai" on a kinematic body.
  SampleAi* Customer(const std::vector<HairType>& kinds, eng::Vec3 position = {0, 0, 0}) {
    eng::SceneObject* o = Object("Customer", position);
    o->tag = "Ai";
    auto* body = o->AddComponent<eng::Rigidbody>();
    body->SetKinematic(true);
    auto* collider = o->AddComponent<eng::BoxCollider>();
    auto* ai = o->AddComponent<SampleAi>();
    ai->SetEnabled(false);
    ai->m_Collider = collider;
    ai->m_Body = body;
    for (HairType kind : kinds) {
      HairMachanisum record;
      record.hairType = kind;
      record.dummyHairs = Child(o, "Look");
      record.realHairs = Child(o, "Pieces");
      ai->hairsMach.push_back(record);
    }
    return ai;
  }
  eng::SceneObject* Child(eng::SceneObject* parent, const std::string& name, eng::Vec3 local = {0, 0, 0}) {
    eng::SceneObject* o = world->CreateObject(name);
    o->transform()->SetParent(parent->transform(), false);
    o->transform()->SetLocalPosition(local);
    return o;
  }
  /// A flat mesh of n vertices (3: a triangle, 4: a quad) of the given size.
  static eng::MeshPtr Mesh(int n, float size = 0.2f) {
    auto mesh = std::make_shared<eng::Mesh>();
    const eng::Vec3 corners[] = {{0, 0, 0}, {size, 0, 0}, {size, size, 0}, {0, size, size * 0.5f}};
    for (int i = 0; i < n; ++i) mesh->vertices.push_back(corners[i]);
    mesh->SetTriangles(n == 3 ? std::vector<uint32_t>{0, 1, 2} : std::vector<uint32_t>{0, 1, 2, 0, 2, 3}, 0);
    return mesh;
  }
  /// Coins gained since the test began (the balance starts at 0).
  static int Coins() { return Vesk::Data::LoadData(Vesk::Data::coin); }

  Vesk::GameManager* gm = nullptr;
  Vesk::PlayerManager* player = nullptr;
  Vesk::UiManager* ui = nullptr;
  Ai_Manager* spawner = nullptr;
  Vesk::SoundEffects* sounds = nullptr;
  eng::Camera* playerCamera = nullptr;
  eng::Transform* carryPoint = nullptr;

 private:
  std::unique_ptr<HudRig> rig;
};

}  // namespace test
