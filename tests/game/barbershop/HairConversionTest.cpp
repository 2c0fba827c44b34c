/*
 * Tests the two converters that turn a customer's hair meshes into pieces that can be cut, one for
 * static meshes and one for skinned ones. Both do their work in the step after they are set up:
 * each piece gets a collider, a Hair component, a tag and a layer, and the customer's record of
 * that kind gets the number of cuts that finishes it. The skinned converter also bakes each piece
 * into a new object and hides the source. The tests therefore fill a converter's list, step once
 * and then look at the results.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Slider.h"
#include "game/barbershop/ApplyCollideraAndScript.h"
#include "game/barbershop/Hair.h"
#include "game/barbershop/SkinnedToMeshRenderer.h"
#include "tests/game/barbershop/ShopTest.h"

namespace {

using test::TestLog;

class HairConversionTest : public test::ShopTest {
 protected:
  // The vertex count decides the collider: a piece of 3 vertices gets a box, one of 4 a convex
  // hull.
  eng::MeshRenderer* StaticPiece(SampleAi* ai, int vertices) {
    eng::SceneObject* o = Child(ai->gameObject(), "Strand");
    o->AddComponent<eng::MeshFilter>(Mesh(vertices));
    return o->AddComponent<eng::MeshRenderer>();
  }
  /// A skinned piece (rigid, without bones) under the customer.
  eng::SkinnedMeshRenderer* SkinnedPiece(SampleAi* ai, const std::string& name, eng::MeshPtr mesh,
                                         eng::Vec3 local = {0, 0, 0}) {
    auto* skinned = Child(ai->gameObject(), name, local)->AddComponent<eng::SkinnedMeshRenderer>();
    skinned->sharedMesh = std::move(mesh);
    return skinned;
  }
  ApplyCollideraAndScript* StaticConverter(SampleAi* ai) {
    // The fields are filled in after the component is added, which works because the conversion
    // waits for the next Step.
    auto* converter = Child(ai->gameObject(), "Converter")->AddComponent<ApplyCollideraAndScript>();
    converter->ai = ai;
    converter->hairType = HairType::Head;
    return converter;
  }
  SkinnedToMeshRenderer* SkinnedConverter(SampleAi* ai) {
    // Has no parent transform yet; a test that steps with this converter sets one first.
    auto* converter = Child(ai->gameObject(), "SkinConverter")->AddComponent<SkinnedToMeshRenderer>();
    converter->ai = ai;
    converter->hairType = HairType::Head;
    return converter;
  }
};

// Calls SetTotalQuantity on converters with empty lists, so the arithmetic is tested alone. The
// static rows fit pieces - 5 * (pieces / 100) in whole numbers: 199 - 5 = 194 and 250 - 10 = 240.
// The skinned rows fit pieces - pieces / 10: 9 stays 9, and 25 - 2 = 23.
TEST_F(HairConversionTest, TargetCountsLeaveOutAFewStragglers) {
  SampleAi* ai = Customer({HairType::Head});
  auto* plain = StaticConverter(ai);
  auto* skinned = SkinnedConverter(ai);
  struct Case {
    bool skinned;
    int pieces, target;
  };
  // The rows lie on both sides of a change, 99 and 100 for static pieces, 9 and 10 for skinned
  // ones. 120 stands in both halves, with 115 against 108, to tell the two rules apart.
  const Case cases[] = {{false, 99, 99}, {false, 100, 95}, {false, 199, 194}, {false, 250, 240}, {false, 120, 115},
                        {true, 1, 1},    {true, 9, 9},     {true, 10, 9},     {true, 25, 23},    {true, 120, 108}};
  for (const Case& c : cases) {
    if (c.skinned) {
      // Each call overwrites the target of the same record, so the cases do not add up.
      skinned->SetTotalQuantity(c.pieces);
    } else {
      plain->SetTotalQuantity(c.pieces);
    }
    EXPECT_EQ(ai->hairsMach[0].totalHairCard, c.target) << (c.skinned ? "skinned " : "static ") << c.pieces;
  }
}

TEST_F(HairConversionTest, StaticPiecesBecomeTriggersWithBoxOrConvexCollider) {
  // Head is the second record here, which catches a converter that writes to the first one
  // whatever its kind.
  SampleAi* ai = Customer({HairType::Mustache, HairType::Head});
  auto* slider = Object("Slider")->AddComponent<eng::Slider>();
  slider->SetMaxValue(1);
  // Starts at its highest value, so that the reset to 0 can be seen.
  slider->SetValue(1);
  ai->hairsMach[1].hairSlider = slider;
  auto* converter = StaticConverter(ai);
  eng::MeshRenderer* triangle = StaticPiece(ai, 3);
  eng::MeshRenderer* quad = StaticPiece(ai, 4);
  // The target counts the entries of the list, 3, and not the two pieces that exist.
  converter->meshRenderer = {triangle, nullptr, quad};
  Step();

  // The first record of the converter's kind gets the target; the missing entry is skipped.
  EXPECT_EQ(ai->hairsMach[0].totalHairCard, 0);
  EXPECT_EQ(ai->hairsMach[1].totalHairCard, 3);
  EXPECT_EQ(slider->minValue(), 0);
  EXPECT_EQ(slider->value(), 0);
  EXPECT_EQ(slider->maxValue(), 3);

  auto* box = triangle->gameObject()->GetComponent<eng::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger());
  // The box is as flat as the triangle itself; no depth is added on z.
  EXPECT_EQ(box->size(), eng::Vec3(0.2f, 0.2f, 0));
  EXPECT_EQ(triangle->gameObject()->GetComponent<eng::MeshCollider>(), nullptr);
  auto* hull = quad->gameObject()->GetComponent<eng::MeshCollider>();
  ASSERT_NE(hull, nullptr);
  EXPECT_TRUE(hull->convex());
  EXPECT_TRUE(hull->isTrigger());
  // The hull takes the very mesh the piece draws, not a copy of it.
  EXPECT_EQ(hull->sharedMesh(), quad->mesh());
  // Whichever collider a piece was given, the rest of its setup must be the same.
  for (eng::MeshRenderer* piece : {triangle, quad}) {
    auto* hair = piece->gameObject()->GetComponent<Hair>();
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->hairType, HairType::Head);
    EXPECT_EQ(hair->ai.Get(), ai);
    EXPECT_EQ(hair->meshRenderer.Get(), piece);
    EXPECT_EQ(piece->gameObject()->tag, "hair");
    EXPECT_EQ(piece->gameObject()->layer, kHairLayer);
  }
}

// Setting the target and converting the pieces are independent. A missing customer or a customer
// without records logs an error, a kind without a record stays silent, and in all three cases the
// piece still gets its Hair.
TEST_F(HairConversionTest, FailedTargetStillConvertsThePieces) {
  struct Case {
    bool withAi;
    std::vector<HairType> kinds;
    const char* error;
  };
  const Case cases[] = {{false, {HairType::Head}, "ai not found...."},
                        {true, {}, "Hairs array is empty..."},
                        {true, {HairType::Beard}, nullptr}};
  for (const Case& c : cases) {
    SampleAi* ai = Customer(c.kinds);
    eng::MeshRenderer* piece = StaticPiece(ai, 4);
    auto* converter = StaticConverter(ai);
    if (!c.withAi) converter->ai = nullptr;
    converter->meshRenderer = {piece};
    if (c.error) TestLog::ExpectError(c.error);
    Step();
    // The last row has no error text, and a null string must not be streamed, hence the substitute
    // label.
    EXPECT_NE(piece->gameObject()->GetComponent<Hair>(), nullptr) << (c.error ? c.error : "no record");
    if (c.error) {
      EXPECT_EQ(TestLog::Count(eng::LogLevel::Error, c.error), 1);
    }
  }
}

TEST_F(HairConversionTest, SkinnedPiecesAreBakedEachIntoItsOwnMesh) {
  SampleAi* ai = Customer({HairType::Head});
  auto* converter = SkinnedConverter(ai);
  eng::SceneObject* head = Child(ai->gameObject(), "HeadBone", {0, 1.7f, 0});
  // The converter's own object moves below this transform, and the pieces it makes become its
  // children.
  converter->parent = head->transform();
  eng::SkinnedMeshRenderer* strand = SkinnedPiece(ai, "Strand04", Mesh(4, 0.2f), {0, 1.8f, 0});
  eng::SkinnedMeshRenderer* tip = SkinnedPiece(ai, "Tip", Mesh(3, 0.5f), {0.1f, 1.9f, 0});
  converter->skinnedMeshRenderer = {strand, nullptr, tip};
  // Comes from the null entry in the list; the two real pieces have to be converted all the same.
  TestLog::ExpectError("No SkinnedMeshRenderer assigned!");
  // Taken before the step, while the source is still shown, as the reference for the baked
  // vertices.
  std::vector<eng::Vec3> strandWorld = strand->SkinnedWorldVertices();
  Step();

  // The missing entry counts here too, and 3 / 10 in whole numbers takes nothing off.
  EXPECT_EQ(ai->hairsMach[0].totalHairCard, 3);
  EXPECT_EQ(converter->transform()->parent(), head->transform());
  eng::Transform* made = converter->transform()->Find("Strand04_Converted");
  eng::Transform* madeTip = converter->transform()->Find("Tip_Converted");
  ASSERT_NE(made, nullptr);
  ASSERT_NE(madeTip, nullptr);
  EXPECT_FALSE(Shown(strand));
  EXPECT_FALSE(Shown(tip));

  auto* renderer = made->gameObject()->GetComponent<eng::MeshRenderer>();
  auto* tipRenderer = madeTip->gameObject()->GetComponent<eng::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(tipRenderer, nullptr);
  // If both pieces shared one baked mesh, they would show the same shape.
  EXPECT_NE(renderer->mesh(), tipRenderer->mesh());
  ASSERT_EQ(renderer->mesh()->vertices.size(), 4u);
  for (size_t v = 0; v < 4; ++v) {
    // Compared in world space, so it does not matter how the placement is split between the
    // vertices and the new object's transform.
    eng::Vec3 shown = made->TransformPoint(renderer->mesh()->vertices[v]);
    EXPECT_NEAR(glm::distance(shown, strandWorld[v]), 0, 1e-5f) << v;
  }
  EXPECT_NE(made->gameObject()->GetComponent<eng::MeshCollider>(), nullptr);
  EXPECT_NE(madeTip->gameObject()->GetComponent<eng::BoxCollider>(), nullptr);
  auto* hair = made->gameObject()->GetComponent<Hair>();
  ASSERT_NE(hair, nullptr);
  EXPECT_EQ(hair->meshRenderer.Get(), renderer);
  EXPECT_EQ(hair->ai.Get(), ai);
  EXPECT_EQ(made->gameObject()->tag, "hair");
  EXPECT_EQ(made->gameObject()->layer, kHairLayer);
}

TEST_F(HairConversionTest, SkinnedPieceKeepsItsTrueShapeAfterTheSpawnShake) {
  SampleAi* ai = Customer({HairType::Head});
  auto* converter = SkinnedConverter(ai);
  converter->parent = ai->transform();
  eng::SkinnedMeshRenderer* strand = SkinnedPiece(ai, "Strand", Mesh(4, 0.3f), {0.2f, 1.8f, 0.1f});
  // The tilt matters: an uneven scale above a rotated child shears it, and a position, rotation
  // and scale alone cannot express a shear. Without the tilt a simpler conversion would pass as
  // well.
  strand->transform()->SetLocalEulerAngles({20, 35, 10});
  converter->skinnedMeshRenderer = {strand};
  // The shape at scale 1, which the converted piece has to show again once the shake is over.
  std::vector<eng::Vec3> rest = strand->SkinnedWorldVertices();

  // The spawner's shake has the customer's scale off its rest value, unevenly, at the conversion.
  ai->transform()->SetLocalScale({1.25f, 0.8f, 1.1f});
  Step();
  // Back to rest before the check. The new piece hangs under the customer and scales with it, so
  // any part of the shake left in its vertices or transform would show now.
  ai->transform()->SetLocalScale({1, 1, 1});

  eng::Transform* made = converter->transform()->Find("Strand_Converted");
  ASSERT_NE(made, nullptr);
  const auto& vertices = made->gameObject()->GetComponent<eng::MeshRenderer>()->mesh()->vertices;
  for (size_t v = 0; v < rest.size(); ++v) {
    EXPECT_NEAR(glm::distance(made->TransformPoint(vertices[v]), rest[v]), 0, 1e-4f) << v;
  }
}

}  // namespace
