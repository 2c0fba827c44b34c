#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "game/meshcutter/Cutter.h"
#include "game/meshcutter/DrawCut.h"
#include "game/meshcutter/MouseClickCut.h"
#include "tests/game/meshcutter/PointerDrag.h"
#include "tests/support/MeshMeasure.h"
#include "tests/support/TestLog.h"

namespace {

using eng::Vec3;

int Named(eng::World& world, const std::string& name) {
  int n = 0;
  for (eng::SceneObject* o : world.RootObjects(world.ActiveScene()->id)) n += o->IsAlive() && o->name == name;
  return n;
}

class DrawCutTest : public test::PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    draw = Object("Slicer")->AddComponent<DrawCut>();
    draw->cam = camera;
    draw->layerMask = 1u << eng::Layers::kDefault;
  }
  eng::SceneObject* Crate(const std::string& name, Vec3 at) {
    auto* o = Sliceable(name, at);
    o->AddComponent<eng::BoxCollider>();
    return o;
  }
  DrawCut* draw = nullptr;
};

TEST_F(DrawCutTest, ADragSlicesWhatItsSlabCrossesOnTheMaskOncePerCollider) {
  Crate("Crossed", {0, 0, 0});
  Crate("Above", {0, 3, 0});
  Crate("Masked", {2, 0, 0})->layer = 9;
  // Two colliders on one object: it is cut twice, but the lower parts are not cut again.
  Crate("Double", {-2, 0, 0})->AddComponent<eng::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  Step();
  Drag(kLeft, kRight);
  // A third of the width off the middle at a distance of 10: 10 tan 30 x 16 / 9 / 3 = 3.42.
  EXPECT_NEAR(draw->pointA.x, -3.42f, 0.01f);
  EXPECT_NEAR(draw->pointB.x, 3.42f, 0.01f);
  EXPECT_NEAR(draw->pointA.z, 0, 1e-4f);
  EXPECT_EQ(Named(*world, "Crossed - Lower Part"), 1);
  EXPECT_EQ(Named(*world, "Double - Lower Part"), 2);
  EXPECT_EQ(Named(*world, "Double - Lower Part - Lower Part"), 0);
  EXPECT_EQ(Named(*world, "Above - Lower Part"), 0);
  EXPECT_EQ(Named(*world, "Masked - Lower Part"), 0);
  // The left-to-right line spans a plane whose normal points up: the lower part is the top.
  const eng::Mesh& top = MeshOf(world->FindObject("Crossed - Lower Part"));
  EXPECT_NEAR(top.BoundsMin().y, 0, 1e-4f);
  EXPECT_NEAR(top.BoundsMax().y, 0.5f, 1e-4f);
}

TEST_F(DrawCutTest, AClickWithoutADragMovesTheWholeMeshToTheLowerPart) {
  auto* crate = Crate("Crossed", {0, 0, 0});
  Step();
  Press(kMiddle);
  Release(kMiddle);
  EXPECT_EQ(draw->pointA, draw->pointB);
  // The zero normal puts every point on the right: the source keeps an empty mesh.
  eng::SceneObject* lower = world->FindObject("Crossed - Lower Part");
  ASSERT_TRUE(lower);
  EXPECT_EQ(MeshOf(crate).subMeshCount(), 0);
  EXPECT_EQ(Triangles(MeshOf(lower), 0), 12u);
  EXPECT_NEAR(test::Volume(MeshOf(lower)), 1, 1e-4f);

  Crate("Uncut", {0, 0, 0});
  draw->cam = nullptr;
  Drag(kLeft, kRight);  // without a camera the component does nothing
  EXPECT_EQ(Named(*world, "Uncut - Lower Part"), 0);
}

class MouseClickCutTest : public test::PointerTest {
 protected:
  void SetUp() override {
    PointerTest::SetUp();
    click = Object("Clicker")->AddComponent<MouseClickCut>();
  }
  MouseClickCut* click = nullptr;
};

TEST_F(MouseClickCutTest, AClickCutsTheFirstHitUnlessItIsSafe) {
  struct Case {
    const char* name;
    Angle angle;
    bool safeInFront;
    int cut;
    float lowestY;  ///< of the lower part, in its space
  } cases[] = {
      {"up", Angle::Up, false, 1, 0},
      // The plane z = -0.5 lies on the face hit: the whole box is on its +z side.
      {"forward", Angle::Forward, false, 1, -0.5f},
      {"shielded", Angle::Up, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* target = Sliceable(c.name, {0, 0, 0});
    target->AddComponent<eng::BoxCollider>();
    eng::SceneObject* shield = nullptr;
    if (c.safeInFront) {
      shield = Object("Shield", {0, 0, -3});
      shield->tag = "Safe";
      shield->AddComponent<eng::BoxCollider>();
    }
    click->angle = c.angle;
    Step();
    Press(kMiddle);
    Release(kMiddle);
    eng::SceneObject* lower = world->FindObject(std::string(c.name) + " - Lower Part");
    EXPECT_EQ(lower != nullptr, c.cut == 1);
    if (lower) {
      EXPECT_NEAR(MeshOf(lower).BoundsMin().y, c.lowestY, 1e-4f);
    }
    world->Destroy(target);
    if (lower) world->Destroy(lower);
    if (shield) world->Destroy(shield);
    Step();
  }
}

}  // namespace
