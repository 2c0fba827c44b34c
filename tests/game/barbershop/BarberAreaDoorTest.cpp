/*
 * Checks that a body inside the barber area sets camFar and cuts the far clip plane from 150 to
 * 25, and that each use of the locked door shows the task panel with a sound. The area reaches the
 * game through GameManager::instance, which one test takes away and puts back while the player
 * stays inside.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "game/barbershop/BarberArea.h"
#include "game/barbershop/HairCutter.h"
#include "game/barbershop/ShopDoor.h"
#include "tests/game/barbershop/ShopTest.h"

namespace {

using test::TestLog;

constexpr eng::Vec3 kInside{0, 1, -30};
constexpr eng::Vec3 kOutside{0, 1, -60};

class BarberAreaDoorTest : public test::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    player->transform()->SetPosition(kOutside);
    // The test places the player by hand, so the body is kinematic; with the collider it can meet
    // the area's trigger volume.
    player->gameObject()->AddComponent<eng::Rigidbody>()->SetKinematic(true);
    player->gameObject()->AddComponent<eng::BoxCollider>();
  }
  BarberArea* Area() {
    eng::BoxCollider* volume = Box("BarberArea", kInside, {10, 4, 10}, true);
    return volume->gameObject()->AddComponent<BarberArea>();
  }
  float FarClip() const { return gm->virtualCamera->lens.farClipPlane; }
};

TEST_F(BarberAreaDoorTest, BeingInsideTheShopShortensTheView) {
  Area();
  Step();
  EXPECT_EQ(FarClip(), 150);
  player->transform()->SetPosition(kInside);
  Step();
  EXPECT_TRUE(gm->camFar);
  EXPECT_EQ(FarClip(), 25);
  player->transform()->SetPosition(kOutside);
  Step();
  EXPECT_FALSE(gm->camFar);
  EXPECT_EQ(FarClip(), 150);

  // The clipper calls the volume as well.
  eng::SceneObject* shaver = Object("Clipper", kInside);
  shaver->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  shaver->AddComponent<eng::BoxCollider>()->SetTrigger(true);
  shaver->AddComponent<HairCutter>();
  // This clipper has no sound or particles wired, so both errors are announced before the step
  // that raises them. The player is outside, so only the clipper can set camFar.
  TestLog::ExpectError("HairCutter::OnCreate: missing scene reference, audioSource");
  TestLog::ExpectError("HairCutter::Contact: missing scene reference, hairParticle");
  Step();
  EXPECT_TRUE(gm->camFar);
}

TEST_F(BarberAreaDoorTest, BeforeTheGameManagerIsFoundTheAreaOnlyComplains) {
  Vesk::GameManager::instance = nullptr;
  Area();
  player->transform()->SetPosition(kInside);
  TestLog::ExpectError("Game Manager is null in this trigger...");
  Step(3);
  EXPECT_FALSE(gm->camFar);
  // One error per step: the area responds for as long as the player is inside, not just on entry.
  EXPECT_EQ(TestLog::Count(eng::LogLevel::Error, "Game Manager is null in this trigger..."), 3);
  Vesk::GameManager::instance = gm;
  // The player has not moved, so the area must pick up the manager without a new entry.
  Step(50);
  EXPECT_TRUE(gm->camFar);
}

TEST_F(BarberAreaDoorTest, LockedDoorOpensTheTaskPanelEveryTime) {
  auto* door = Object("ShopDoor", {30, 1, 0})->AddComponent<ShopDoor>();
  Step(55);
  door->Hit_Activity(true);
  EXPECT_TRUE(Shown(ui->actionButton.Get()));
  auto& mixer = world->GetSystem<eng::AudioSystem>()->mixer();
  for (int use = 1; use <= 2; ++use) {
    // Counted anew for each use, as the sound of the previous one may still be playing.
    int voices = mixer.PlayingVoiceCount();
    door->DoTask();
    EXPECT_TRUE(Shown(ui->miniGamesPanel.Get()));
    EXPECT_FALSE(Shown(ui->contollerCnvs.Get()));
    EXPECT_FALSE(Shown(ui->actionButton.Get()));
    EXPECT_EQ(mixer.PlayingVoiceCount(), voices + 1) << "the locked-door sound, use " << use;
    // Puts the panel away, so the second use has to open it again.
    ui->Show_MiniTaskStatus(false);
  }
}

}  // namespace
