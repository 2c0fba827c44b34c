#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Interaction/IHit.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/player/FirstPersonController.h"
#include "kits/fpsinput/FirstPersonInputState.h"
#include "kits/vcam/VirtualCamera.h"
#include "tests/game/GameplayTest.h"

namespace {

using test::TestLog;

/// Runs in the late step between the first-person look and the far clip: notes the
/// pitch the look has set this frame and spoils the far clip the manager sets after it.
class LateProbe : public eng::Component {
 public:
  static constexpr int kStepOrder = (FirstPersonController::kStepOrder + Vesk::GameManager::kStepOrder) / 2;
  eng::Ref<eng::Transform> cameraTarget;
  eng::Ref<kit::VirtualCamera> virtualCamera;
  eng::Quat seenPitch = eng::IdentityQuat();
  void OnLateFrame() override {
    seenPitch = cameraTarget->localRotation();
    virtualCamera->lens.farClipPlane = -1;
  }
};

/// A look target that notes, when the look ray reaches it, what the game manager and
/// the HUD have written in this physics step so far.
class OrderProbe : public eng::Component, public IHit {
 public:
  eng::Ref<Vesk::UiManager> ui;
  bool sawToolPressed = false;
  std::string sawCoinText;
  void Hit_Activity(bool isHit) override {
    if (!isHit) return;
    sawToolPressed = ui->toolPressed;
    sawCoinText = ui->coinText->text;
  }
  void DoTask() override {}
};

using StepOrderTest = test::GameplayTest;

TEST_F(StepOrderTest, PhysicsStepRunsTheManagerThenThePlayerThenTheHud) {
  Vesk::UiManager* ui = nullptr;
  OrderProbe* probe = nullptr;
  // Built in the opposite order, so only the step order can put the manager first.
  world->RegisterScene("Order", [&](eng::World& w, eng::Scene&) {
    ui = w.CreateObject("HUD")->AddComponent<Vesk::UiManager>();
    ui->coinText = w.CreateObject("CoinText")->AddComponent<eng::Text>();
    ui->addCoin = w.CreateObject("AddCoin")->AddComponent<eng::Button>();
    ui->inventryBar = w.CreateObject("InventoryBar");
    ui->instantPanel = w.CreateObject("Message");
    auto* player = w.CreateObject("Player")->AddComponent<Vesk::PlayerManager>();
    player->playerCamera = w.CreateObject("Eye")->AddComponent<eng::Camera>();
    player->usingRaycast = true;
    player->layerMask = eng::Layers::kDefaultRaycastMask;
    auto* gm = w.CreateObject("GameManager")->AddComponent<Vesk::GameManager>();
    gm->UI = ui;
    gm->player = player;
    gm->shaverSet = w.CreateObject("Shaver");
    gm->virtualCamera = w.CreateObject("VirtualCamera")->AddComponent<kit::VirtualCamera>();
    gm->tools.push_back({Vesk::ToolsType::None, w.CreateObject("Hand"), nullptr, nullptr, {0, 0, 0}});
    ui->GM = gm;
    auto* target = w.CreateObject("Target");
    target->transform()->SetPosition({0, 0, 5});
    target->AddComponent<eng::BoxCollider>();
    probe = target->AddComponent<OrderProbe>();
    probe->ui = ui;
  });
  world->LoadScene("Order");
  Vesk::Data::SaveData(Vesk::Data::coin, 5);
  Step();
  EXPECT_EQ(ui->coinText->text, "5");

  Vesk::Data::SaveData(Vesk::Data::coin, 77);
  Input().SetKey(eng::KeyCode::F, true);
  Step();
  EXPECT_TRUE(probe->sawToolPressed);      // the manager ran before the look ray
  EXPECT_EQ(probe->sawCoinText, "5");      // the HUD had not yet rewritten the coins
  EXPECT_EQ(ui->coinText->text, "77");     // and does so after the look ray
}

TEST_F(StepOrderTest, LookTurnsBeforeTheFarClipIsSet) {
  // Created in the opposite order, so only the step order can put the look first.
  TestLog::ExpectError("GameManager::OnPhysicsStep: missing scene reference, UI");
  auto* gm = Object("GameManager")->AddComponent<Vesk::GameManager>();
  gm->virtualCamera = Object("VirtualCamera")->AddComponent<kit::VirtualCamera>();
  gm->shaverSet = Object("Shaver");
  auto* probe = Object("Probe")->AddComponent<LateProbe>();
  auto* body = Object("Player", {0, 20, 0});
  body->AddComponent<eng::CharacterController>();
  body->AddComponent<kit::FirstPersonInputState>();
  auto* fpc = body->AddComponent<FirstPersonController>();
  fpc->cameraTarget = Object("CameraRoot");
  auto* pm = Object("PlayerManager")->AddComponent<Vesk::PlayerManager>();
  pm->playerCamera = Object("Eye")->AddComponent<eng::Camera>();
  pm->usingRaycast = true;
  fpc->PM = pm;
  probe->cameraTarget = fpc->cameraTarget->transform();
  probe->virtualCamera = gm->virtualCamera;

  Input().AddMouseMotion({0, 100});
  Step();
  EXPECT_LT(eng::Angle(probe->seenPitch, eng::Euler(-35.0f / 6, 0, 0)), 1e-2f);  // 10 units × (1/60) × 35
  EXPECT_EQ(gm->virtualCamera->lens.farClipPlane, 150);
}

}  // namespace
