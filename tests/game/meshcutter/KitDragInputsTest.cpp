/*
 * Plays pointer drags against two cutting components and tells a cut by the pieces it leaves in
 * the world. One component cuts along the pointer's own path; the other is moved by a scripted
 * axis and asks the game manager for leave. The fixture supplies box targets and clears the static
 * state that the tests set.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/meshcutter/CustomCutting.h"
#include "game/meshcutter/YourDragScript.h"
#include "kits/touch/TouchInput.h"
#include "tests/game/meshcutter/PointerDrag.h"
#include "tests/support/TestLog.h"

namespace {

using eng::Vec3;

class KitDragInputsTest : public test::PointerTest {
 protected:
  // The scripted axes and the manager pointer are static, so a value left here would steer later
  // tests.
  void TearDown() override {
    kit::TouchInput::ClearScriptedAxes();
    Vesk::GameManager::instance = nullptr;
    PointerTest::TearDown();
  }
  kit::CutTarget* Target(const std::string& name, Vec3 at, eng::SceneObject* parent = nullptr) {
    auto* o = Object(name, at);
    if (parent) o->transform()->SetParent(parent->transform());
    o->AddComponent<eng::MeshFilter>(eng::MeshFactory::Box());
    o->AddComponent<eng::MeshRenderer>()->SetMaterial(material);
    return o->AddComponent<kit::CutTarget>();
  }
  // Finds a piece by name alone, so targets in one test need distinct names.
  bool Cut(const std::string& name) { return world->FindObject(name + "_Lower") != nullptr; }
};

TEST_F(KitDragInputsTest, CustomCuttingCutsEveryActiveTargetAndPushesThePiecesApart) {
  auto* cutter = Object("Cutter")->AddComponent<CustomCutting>();
  cutter->separationDistance = 0.25f;
  Target("Plain", {0, 0, 0});
  // The flag neither prevents the cut nor gets lost: the upper piece still carries it.
  Target("Marked", {2, 0, 0})->isCutting = true;
  auto* hidden = Object("Hidden");
  Target("Inside", {-2, 0, 0}, hidden);
  // The target's own object stays active; it is the inactive parent that takes it out of the cut.
  hidden->SetActive(false);
  Drag(kLeft, kRight);
  EXPECT_TRUE(Cut("Plain"));
  EXPECT_TRUE(Cut("Marked"));
  EXPECT_FALSE(Cut("Inside"));
  // The plane of a left-to-right drag has an upward normal: the lower piece goes down.
  EXPECT_NEAR(world->FindObject("Plain_Lower")->transform()->position().y, -0.25f, 1e-3f);
  // Both pieces start from y = 0 and each moves the full 0.25, which leaves them 0.5 apart.
  EXPECT_NEAR(world->FindObject("Plain_Upper")->transform()->position().y, 0.25f, 1e-3f);
  EXPECT_TRUE(world->FindObject("Marked_Upper")->GetComponent<kit::CutTarget>()->isCutting);
}

TEST_F(KitDragInputsTest, ReleasesWithoutMovementCutNothing) {
  Object("Cutter")->AddComponent<CustomCutting>();
  Target("Plain", {0, 0, 0});
  Press(kMiddle);
  Release(kMiddle);
  EXPECT_FALSE(Cut("Plain"));
  // No warning either: the empty drag is dropped quietly.
  EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Warning, "CutterBase::Cut"), 0);
}

TEST_F(KitDragInputsTest, YourDragScriptCutsOnlyWhileTheGameAllowsItAlongItsAxes) {
  auto* drag = Object("Dragger")->AddComponent<YourDragScript>();
  drag->cam = camera;
  auto* hub = Object("Hub");
  hub->SetActive(false);  // its steps need a whole gameplay scene; only the switch is read
  auto* gm = hub->AddComponent<Vesk::GameManager>();
  // The first three rows each lack one condition for a cut; the last meets them all.
  struct Case {
    const char* name;
    bool manager, allowed;
    float axisX;
    bool cut;
  } cases[] = {
      {"no manager", false, true, 400, false},
      {"switched off", true, false, 400, false},
      {"axes at rest", true, true, 0, false},
      {"moved by the axis", true, true, 400, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Target(c.name, {0, 0, 0});
    // The manager object exists in every case; only the static pointer decides whether the script
    // can find it.
    Vesk::GameManager::instance = c.manager ? gm : nullptr;
    gm->isCutting = c.allowed;
    kit::TouchInput::SetScriptedAxis("Mouse X", c.axisX);
    // Press and release in place: the axis alone moves the drag's end.
    Press(kLeft);
    Release(kLeft);
    EXPECT_EQ(Cut(c.name), c.cut);
    EXPECT_FALSE(drag->_isDragging);
    // Every case puts its target at the origin, so one left uncut is removed before the next drag
    // can reach it.
    if (auto* o = world->FindObject(c.name)) world->Destroy(o);
  }
}

}  // namespace
