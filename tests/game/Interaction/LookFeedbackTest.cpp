/*
 * Checks what the HUD shows while the player's look ray hits, leaves or loses an interactable box.
 * The fixture loads the HUD rig, turns the ray on and puts the player's camera at height 1. Tests
 * place boxes, wait out the one-second manager search with Settle, turn the camera with LookAt,
 * which also steps the world, and then compare button, crosshair and highlight together through
 * ExpectTarget or ExpectNoTarget.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Interaction/InteractSystem.h"
#include "kits/highlight/HighlightEffect.h"
#include "tests/game/GameplayTest.h"
#include "tests/game/Managers/HudRig.h"

namespace {

using eng::Vec3;
using test::HudRig;

class Usable : public InteractSystem {};

/// The HUD's answer to the look ray: action button, crosshair and highlight, with the
/// gameplay scene's HUD and a player looking along +z from the origin.
class LookFeedbackTest : public test::GameplayTest {
 protected:
  void SetUp() override {
    GameplayTest::SetUp();
    rig = std::make_unique<HudRig>(*world);
    rig->Load();
    // Load builds the scene these pointers lead into, so they are taken after it and hold while
    // the rig's scene lives.
    player = rig->player;
    player->usingRaycast = true;
    player->layerMask = eng::Layers::kDefaultRaycastMask;
    eye = rig->playerCamera->transform();
    eye->SetPosition({0, 1, 0});
    effect = rig->gm->highlightEffect.Get();
  }
  /// An interactable box; with a renderer of its own unless told otherwise.
  Usable* Interactable(const char* name, Vec3 at, bool renderer = true) {
    auto* box = Box(name, at)->gameObject();
    if (renderer) box->AddComponent<eng::MeshRenderer>();
    return box->AddComponent<Usable>();
  }
  void LookAt(Vec3 point, int steps = 1) {
    eye->LookAt(point);
    Step(steps);
  }
  /// Past the interactables' one-second search for the game manager.
  void Settle() { Step(55); }

  bool ButtonShown() const { return HudRig::Shown(rig->ui->actionButton); }
  eng::Color CrossHair() const { return rig->ui->crossHair->color; }
  void ExpectNoTarget() const {
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(CrossHair(), eng::Colors::Red);
    EXPECT_FALSE(effect->highlighted);
    EXPECT_EQ(effect->Target(), nullptr);
  }
  // The outlined object may differ from the interactable: a set m_Mesh is outlined in its place.
  void ExpectTarget(const eng::SceneObject* outlined) const {
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(CrossHair(), eng::Colors::Green);
    EXPECT_TRUE(effect->highlighted);
    EXPECT_EQ(effect->Target(), outlined);
  }

  std::unique_ptr<HudRig> rig;
  Vesk::PlayerManager* player = nullptr;
  eng::Transform* eye = nullptr;
  kit::HighlightEffect* effect = nullptr;
  // Behind the eye, while the tests put their boxes at z = 5, so a ray this way meets none of
  // them.
  static constexpr Vec3 kNowhere{0, 1, -5};
};

TEST_F(LookFeedbackTest, InteractableShowsNothingInItsFirstSecond) {
  auto* a = Interactable("A", {0, 1, 5});
  // 45 steps of 0.02 s make 0.9 s, still inside the search; the 10 steps below bring it to 1.1 s.
  LookAt(a->transform()->position(), 45);
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(effect->highlighted);
  Step(10);
  ExpectTarget(a->gameObject());
}

TEST_F(LookFeedbackTest, HighlightFollowsTheLookFromMeshToRendererAndClearsOnEmptySpace) {
  auto* a = Interactable("A", {0, 1, 5}, false);
  // A has no renderer, so its outline can come from m_Mesh alone; B is the reverse case.
  a->m_Mesh = Object("AOutline");
  auto* b = Interactable("B", {5, 1, 5});
  Settle();
  LookAt(a->transform()->position());
  ExpectTarget(a->m_Mesh.Get());
  LookAt(b->transform()->position());
  ExpectTarget(b->gameObject());
  LookAt(kNowhere);
  ExpectNoTarget();
}

TEST_F(LookFeedbackTest, InteractableWithoutAnOutlineKeepsTheHighlightTarget) {
  auto* a = Interactable("A", {0, 1, 5});
  auto* bare = Interactable("Bare", {5, 1, 5}, false);
  Settle();
  LookAt(a->transform()->position());
  // Bare has neither mesh nor renderer: button and crosshair still answer to it, but the outline
  // stays on A.
  LookAt(bare->transform()->position());
  ExpectTarget(a->gameObject());
}

TEST_F(LookFeedbackTest, BaseTaskClearsTheFeedbackUntilTheNextStep) {
  auto* a = Interactable("A", {0, 1, 5});
  Settle();
  LookAt(a->transform()->position());
  player->PerformTask();
  ExpectNoTarget();
  // The eye has not moved, so the next step's ray finds A again and restores everything.
  Step();
  ExpectTarget(a->gameObject());
}

TEST_F(LookFeedbackTest, DestroyedTargetResetsTheFeedbackOnce) {
  auto* a = Interactable("A", {0, 1, 5});
  Settle();
  LookAt(a->transform()->position());
  ExpectTarget(a->gameObject());
  eng::Destroy(a->gameObject());
  Step();
  ExpectNoTarget();
  EXPECT_TRUE(player->obj.IsEmpty());
  // Once: with no target left nothing writes the crosshair again.
  rig->ui->crossHair->color = eng::Colors::Green;
  Step(3);
  EXPECT_EQ(CrossHair(), eng::Colors::Green);
}

TEST_F(LookFeedbackTest, WithoutTheLookRayEveryStepStopsIt) {
  auto* a = Interactable("A", {0, 1, 5});
  Settle();
  LookAt(a->transform()->position());
  player->usingRaycast = false;
  for (int i = 0; i < 3; ++i) {
    // Both are set to the opposite of the expected state before each step, so a stop that ran just
    // once would fail on the second pass.
    rig->ui->crossHair->color = eng::Colors::Green;
    rig->ui->actionButton->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(CrossHair(), eng::Colors::Red);
    EXPECT_FALSE(ButtonShown());
  }
}

}  // namespace
