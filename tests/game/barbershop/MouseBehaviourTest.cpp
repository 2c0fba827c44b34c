/*
 * Drives pointer and touch drags through the input system a frame at a time and checks which hair
 * targets a scissors stroke cuts. A drag ends with the release, but the cut lands later, so the
 * tests wait with AwaitStroke before they look for pieces. A cut shows as new objects named after
 * the target, found by name in the world that the fixture and the tests share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/barbershop/MouseBehaviour.h"
#include "tests/game/Managers/HudRig.h"

namespace {

using eng::Vec2;
using eng::Vec3;

/// The HUD rig with the scissors in hand, a camera at (0, 0, -10) looking along +z, the
/// scissors driver on it, the scene's sound effects, and a cuttable lock of hair at the origin.
class MouseBehaviourTest : public test::HudTest {
 protected:
  // The base set-up comes first because it provides the rig and the world used here. The animator
  // goes on the tool before the tool is put in the player's hand, so the tool in hand has it.
  void SetUp() override {
    HudTest::SetUp();
    Vesk::Tools& scissors = rig->gm->tools[1];
    scissors.toolAnim = scissors.toolObject->AddComponent<eng::Animator>();
    rig->player->currentTool = scissors;
    auto* eye = world->CreateObject("ScissorsCamera");
    eye->transform()->SetPosition({0, 0, -10});
    driver = eye->AddComponent<MouseBehaviour>();
    driver->cam = eye->AddComponent<eng::Camera>();
    driver->separationDistance = 0.1f;
    auto* sounds = world->CreateObject("SoundEffects");
    effects = sounds->AddComponent<Vesk::SoundEffects>();
    effects->audioSource = sounds->AddComponent<eng::AudioSource>();
    // A long clip, so that a voice started by a release is still playing when the test counts
    // voices.
    effects->scissors = eng::AudioSynth::Tone({.name = "snip", .duration = 5});
    lock = Lock("Lock", {0, 0, 0}, true);
  }
  kit::CutTarget* Lock(const std::string& name, Vec3 at, bool cuttable) {
    auto* o = world->CreateObject(name);
    o->transform()->SetPosition(at);
    o->AddComponent<eng::MeshFilter>(eng::MeshFactory::Box({0.2f, 0.2f, 0.2f}));
    o->AddComponent<eng::MeshRenderer>()->SetMaterial(std::make_shared<eng::Material>());
    auto* target = o->AddComponent<kit::CutTarget>();
    target->isCutting = cuttable;
    return target;
  }
  eng::InputSystem& Input() { return *world->GetSystem<eng::InputSystem>(); }
  int Voices() { return world->GetSystem<eng::AudioSystem>()->mixer().PlayingVoiceCount(); }
  /// A pointer drag along the screen's middle row, from x to x + length; then the stroke's time.
  void Drag(float x, float length) {
    // Press, move and release get a frame each, so the driver meets them as separate states.
    // Drag(600, 51) presses at x 600 and releases at x 651.
    Input().SetPointerPosition({x, 360});
    Input().SetMouseButton(0, true);
    world->RunFrames(1);
    Input().SetPointerPosition({x + length, 360});
    world->RunFrames(1);
    Input().SetMouseButton(0, false);
    world->RunFrames(1);
  }
  void AwaitStroke() { world->RunSeconds(0.5f); }
  // Looks for the lower piece by name: Cut("Lock") is true once "Lock_Lower" exists.
  bool Cut(const std::string& name) { return world->FindObject(name + "_Lower") != nullptr; }

  MouseBehaviour* driver = nullptr;
  Vesk::SoundEffects* effects = nullptr;
  kit::CutTarget* lock = nullptr;
};

// The length is cut to whole pixels before the comparison: 50.9 counts as 50 and does not pass, 51
// does. Barber mode decides the sound but not the cut.
TEST_F(MouseBehaviourTest, OnlyADragOfMoreThanFiftyPixelsWithCuttingOnCuts) {
  struct Case {
    const char* name;
    float length;
    bool cutting, barber;
    bool cut, sound;
  } cases[] = {
      {"tap", 0, true, true, false, false},
      {"50.9 pixels", 50.9f, true, true, false, false},
      {"51 pixels in barber mode", 51, true, true, true, true},
      {"51 pixels outside barber mode", 51, true, false, true, false},
      {"cutting switched off", 300, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::Ref<kit::CutTarget> target = Lock(c.name, {0, 0, 0}, true);
    rig->gm->isCutting = c.cutting;
    rig->player->beingBarber = c.barber;
    // Sounds of earlier cases may still be playing, so a case is judged by the rise in voices, not
    // by their number.
    const int voices = Voices();
    Drag(600, c.length);
    EXPECT_EQ(driver->distanceDrag, std::trunc(c.length));
    EXPECT_FALSE(driver->_isDragging);
    EXPECT_EQ(Voices() > voices, c.sound);
    AwaitStroke();
    EXPECT_EQ(driver->distanceDrag, 0);  // no drag in progress any more
    EXPECT_EQ(Cut(c.name), c.cut);
    // A lock left whole would still be in the world for the next case's stroke, so it is removed.
    // The Ref is tested first because a cut may have taken the target away.
    if (target) world->Destroy(target->gameObject());
  }
}

TEST_F(MouseBehaviourTest, TheStrokeCutsTheCuttableTargetsAndRecordsAndSpreadsThePieces) {
  Lock("Plain", {1, 0, 0}, false);
  auto* hidden = world->CreateObject("HiddenHead");
  // This target's own flag allows cutting; its inactive parent is what must spare it. "Plain" is
  // active and is spared by its flag.
  Lock("Hidden", {-1, 0, 0}, true)->transform()->SetParent(hidden->transform());
  hidden->SetActive(false);
  Drag(500, 300);
  EXPECT_FALSE(Cut("Lock"));  // the tool is still on its way
  AwaitStroke();
  ASSERT_TRUE(Cut("Lock"));
  EXPECT_FALSE(Cut("Plain"));
  EXPECT_FALSE(Cut("Hidden"));
  eng::SceneObject* lower = world->FindObject("Lock_Lower");
  eng::SceneObject* upper = world->FindObject("Lock_Upper");
  ASSERT_EQ(rig->gm->createdObj.size(), 2u);
  EXPECT_EQ(rig->gm->createdObj[0].Get(), lower);
  EXPECT_EQ(rig->gm->createdObj[1].Get(), upper);
  // The lock stood at y 0, so each half has moved by separationDistance, 0.1, down or up.
  EXPECT_NEAR(lower->transform()->position().y, -0.1f, 1e-3f);
  EXPECT_NEAR(upper->transform()->position().y, 0.1f, 1e-3f);
  // The pieces stay cuttable: a second stroke cuts them again.
  EXPECT_TRUE(upper->GetComponent<kit::CutTarget>()->isCutting);
}

TEST_F(MouseBehaviourTest, AnotherToolLeavesTheDragGoingUntilTheScissorsEndIt) {
  rig->player->currentTool = rig->gm->tools[2];
  Drag(500, 300);
  EXPECT_TRUE(driver->_isDragging);
  AwaitStroke();
  EXPECT_FALSE(Cut("Lock"));
  rig->player->currentTool = rig->gm->tools[1];
  // The pointer still rests at x 800 from the drag above, so this press starts there and the
  // length is 0, not 300.
  Input().SetMouseButton(0, true);
  world->RunFrames(1);
  Input().SetMouseButton(0, false);
  world->RunFrames(1);
  // The new press started a new drag of no length: the release ends it without a cut.
  EXPECT_FALSE(driver->_isDragging);
  AwaitStroke();
  EXPECT_FALSE(Cut("Lock"));
}

TEST_F(MouseBehaviourTest, AStrokeThatLandsAfterTheScissorsWentCutsNothing) {
  Drag(500, 300);
  // The release has already started the stroke, so the driver goes away while the cut is still
  // pending.
  world->Destroy(driver);
  AwaitStroke();
  EXPECT_FALSE(Cut("Lock"));
  EXPECT_TRUE(world->FindObject("Lock"));
}

TEST_F(MouseBehaviourTest, TouchesDragLikeThePointer) {
  Input().SetTouchSupported(true);
  Input().TouchDown(1, {500, 360});
  world->RunFrames(1);
  Input().TouchMove(1, {800, 360});
  world->RunFrames(1);
  // Read while the finger is still down: 800 - 500 = 300. Once a stroke has landed the distance is
  // back at 0.
  EXPECT_EQ(driver->distanceDrag, 300);
  Input().TouchUp(1);
  world->RunFrames(1);
  AwaitStroke();
  EXPECT_TRUE(Cut("Lock"));
}

}  // namespace
