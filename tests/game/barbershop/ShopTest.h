#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Ai_System/Ai_Manager.h"
#include "game/Ai_System/SampleAi.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/Scripts/Managers/UiManager.h"
#include "kits/highlight/HighlightEffect.h"
#include "kits/vcam/VirtualCamera.h"
#include "tests/game/GameplayTest.h"

namespace test {

/// The "GamePlay" hub as the scene wires it, for the shop's parts: the game
/// manager with its player (camera, carry point, the empty hand), the HUD
/// widgets the shop switches, three hair-kind buttons, the sound effects with
/// clips and a customer spawner (the shop stays closed, so nobody spawns). It is
/// built inside a scene, so every component starts with its references set.
class ShopTest : public GameplayTest {
 protected:
  static constexpr int kHairLayer = 9;

  void SetUp() override {
    GameplayTest::SetUp();
    eng::Layers::SetName(kHairLayer, "hair");
    world->RegisterScene("GamePlay", [this](eng::World& w, eng::Scene&) { Build(w); });
    world->LoadScene("GamePlay");
  }

  /// Whether the object (or the component's object) is shown.
  static bool Shown(const eng::SceneObject* o) { return o->activeSelf(); }
  static bool Shown(const eng::Component* c) { return c->gameObject()->activeSelf(); }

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
  template <class T>
  T* Widget(const std::string& name, bool shown = true) {
    eng::SceneObject* o = world->CreateObject(name);
    o->transform()->SetParent(canvas->transform());
    o->SetActive(shown);
    if constexpr (std::is_same_v<T, eng::SceneObject>) {
      return o;
    } else {
      return o->AddComponent<T>();
    }
  }

  void Build(eng::World& w) {
    canvas = w.CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();

    gm = w.CreateObject("GameManager")->AddComponent<Vesk::GameManager>();
    eng::SceneObject* playerObject = w.CreateObject("Player");
    player = playerObject->AddComponent<Vesk::PlayerManager>();
    player->usingRaycast = true;
    eng::SceneObject* eye = Child(playerObject, "PlayerCamera", {0, 1.6f, 0});
    playerCamera = eye->AddComponent<eng::Camera>();
    player->playerCamera = playerCamera;
    carryPoint = Child(eye, "FurniturePoint", {0, -0.5f, 1})->transform();
    player->furniturePickedPoint = carryPoint;
    gm->player = player;
    gm->virtualCamera = w.CreateObject("VirtualCamera")->AddComponent<kit::VirtualCamera>();
    gm->highlightEffect = w.CreateObject("Highlight")->AddComponent<kit::HighlightEffect>();
    gm->inventrySet = Child(eye, "Inventory");
    gm->shaverSet = Child(gm->inventrySet.Get(), "Shaver");
    Vesk::Tools hand;
    hand.toolObject = Child(gm->inventrySet.Get(), "Hand");
    gm->tools.push_back(hand);

    ui = w.CreateObject("HUD")->AddComponent<Vesk::UiManager>();
    gm->UI = ui;
    ui->GM = gm;
    for (int i = 0; i < 2; ++i) ui->movementkeys.push_back(Widget<eng::SceneObject>("MoveKey" + std::to_string(i)));
    ui->miniGamesPanel = Widget<eng::SceneObject>("TaskPanel", false);
    ui->backMiniPanelBTN = Widget<eng::Button>("TaskBack");
    ui->miniMap = Widget<eng::CanvasGroup>("Minimap");
    ui->coinBar = Widget<eng::SceneObject>("CoinBar");
    ui->coinText = Widget<eng::Text>("CoinText");
    ui->addCoin = Widget<eng::Button>("AddCoin");
    ui->contollerCnvs = Widget<eng::SceneObject>("Controls");
    ui->crossHair = Widget<eng::Image>("CrossHair");
    ui->actionButton = Widget<eng::Button>("Action", false);
    ui->shopToggleBTN = Widget<eng::Toggle>("ShopToggle");
    ui->trashBinBTN = Widget<eng::Button>("TrashBin", false);
    ui->instantPanel = Widget<eng::SceneObject>("Message", false);
    ui->insTxt = Widget<eng::Text>("MessageText");
    ui->inventryBar = Widget<eng::SceneObject>("InventoryBar", false);
    ui->hairTypeBar = Widget<eng::SceneObject>("HairBar", false);
    for (int i = 0; i < 3; ++i) {
      auto* button = Widget<eng::Button>("HairButton" + std::to_string(i), false);
      Child(button->gameObject(), "Progress")->AddComponent<eng::Slider>();
      Child(button->gameObject(), "Icon")->AddComponent<eng::Image>();
      Child(button->gameObject(), "Mark");
      ui->hairTypeBTN.push_back(button);
    }
    ui->zoomSlider = Widget<eng::Slider>("Zoom", false);
    ui->toolBTN = Widget<eng::SceneObject>("ToolButton", false);

    eng::SceneObject* effects = w.CreateObject("SoundEffects");
    sounds = effects->AddComponent<Vesk::SoundEffects>();
    sounds->audioSource = effects->AddComponent<eng::AudioSource>();
    auto clip = [](const char* name) { return eng::AudioSynth::Tone({.name = name, .duration = 0.5f}); };
    sounds->pickup = clip("pickup");
    sounds->dropPoint = clip("dropPoint");
    sounds->swipe = clip("swipe");
    sounds->doorLocked = clip("doorLocked");

    spawner = w.CreateObject("Spawner")->AddComponent<Ai_Manager>();
    spawner->GM = gm;
  }

  eng::SceneObject* canvas = nullptr;
};

}  // namespace test
