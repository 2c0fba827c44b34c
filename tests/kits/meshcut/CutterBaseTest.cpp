/*
 * Checks CutterBase from the request to the finished pieces: Cut() takes a target, a point and a
 * normal, slices the target's mesh at once or on a worker, replaces the target by two new objects
 * and reports them through callbacks. The fixture's CutAndRecord() stores each report in infos and
 * created, which the tests then read; after a worker cut they must run frames first, through
 * Settle() or RunFrames(). Further tests cover refusals, targets or cutters destroyed in mid-cut,
 * skinned meshes, pushing pieces apart and dropping them under physics.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/WorkerThreads.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "kits/meshcut/CutterBase.h"
#include "tests/support/MeshMeasure.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestLog.h"

namespace {

using eng::Vec3;

class CutterBaseTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    cutter = world->CreateObject("Cutter")->AddComponent<kit::CutterBase>();
  }
  /// A unit box (or the given mesh) at a position, drawn by one material, with a box collider.
  kit::CutTarget* Target(const std::string& name, Vec3 position, eng::MeshPtr mesh = eng::MeshFactory::Box()) {
    auto* o = world->CreateObject(name);
    o->transform()->SetPosition(position);
    o->AddComponent<eng::MeshFilter>(mesh);
    o->AddComponent<eng::MeshRenderer>()->SetMaterial(material);
    o->AddComponent<eng::BoxCollider>();
    return o->AddComponent<kit::CutTarget>();
  }
  /// Cuts and records what comes back.
  bool CutAndRecord(kit::CutTarget* target, Vec3 point, Vec3 normal) {
    // The result says that the request was accepted, not that pieces exist: a worker cut reports
    // later, and a plane beside the mesh gives true but records nothing. The empty fourth argument
    // is the callback that would receive the SliceResult.
    return cutter->Cut(target, point, normal, {}, [this](const kit::CutInfo& info, const kit::CreatedData& data) {
      infos.push_back(info);
      created.push_back(data);
    });
  }
  /// Runs frames until no worker cut is pending (at most 5 s of real time).
  void Settle() {
    // Finished cuts are handed back while a frame runs, so sleeping alone would not bring the
    // count down; the sleep gives the workers time between frames. If the limit is reached the
    // helper just returns, and the checks after it have to notice.
    for (int i = 0; i < 5000 && cutter->pendingCuts() > 0; ++i) {
      world->RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  kit::CutterBase* cutter = nullptr;
  eng::MaterialPtr material = std::make_shared<eng::Material>();
  // Filled together by CutAndRecord(), so entry i of both lists belongs to the same cut.
  std::vector<kit::CutInfo> infos;
  std::vector<kit::CreatedData> created;
};

TEST_F(CutterBaseTest, ACutReplacesTheTargetByTwoPiecesThatInheritItsSetUp) {
  // Held as a Ref because the cut destroys the target: the Ref then reads as null, where a raw
  // pointer would dangle.
  const eng::Ref<kit::CutTarget> target = Target("Crate", {0, 0, 5});
  target->isCutting = true;
  target->gameObject()->layer = 9;
  cutter->capMaterial = std::make_shared<eng::Material>();
  // The normal has length 2 on purpose; the report must carry it at unit length. The box spans y
  // from -0.5 to 0.5, so a plane at 0.25 leaves 0.75 of it below and 0.25 above.
  ASSERT_TRUE(CutAndRecord(target.Get(), {0, 0.25f, 5}, {0, 2, 0}));
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(infos[0].worldNormal, Vec3(0, 1, 0));
  const kit::CreatedData& data = created[0];
  ASSERT_EQ(data.createdObjects.size(), 2u);
  // Side 0 lies away from the normal and side 1 towards it; the objects, targets and sides of a
  // report share this order.
  EXPECT_EQ(data.sides, (std::vector<int>{0, 1}));
  EXPECT_EQ(data.createdObjects[0]->name, "Crate_Lower");
  EXPECT_EQ(data.createdObjects[1]->name, "Crate_Upper");
  EXPECT_FALSE(target);
  const float shares[] = {0.75f, 0.25f};
  for (int i = 0; i < 2; ++i) {
    eng::SceneObject& piece = *data.createdObjects[size_t(i)];
    EXPECT_EQ(piece.transform()->position(), Vec3(0, 0, 5));
    EXPECT_EQ(piece.layer, 9);
    EXPECT_TRUE(data.createdTargets[size_t(i)]->isCutting);
    const eng::Mesh& mesh = *piece.GetComponent<eng::MeshFilter>()->sharedMesh;
    EXPECT_NEAR(test::Volume(mesh), shares[i], 1e-4f);
    auto* renderer = piece.GetComponent<eng::MeshRenderer>();
    // The slot after the target's own material is for the cut face, which is a sub-mesh of its
    // own.
    ASSERT_EQ(renderer->materials.size(), 2u);
    EXPECT_EQ(renderer->materials[0], material);
    EXPECT_EQ(renderer->materials[1], cutter->capMaterial);
    auto* collider = piece.GetComponent<eng::MeshCollider>();
    // The target had a box collider; a piece gets a convex mesh collider, which follows its new
    // shape.
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->convex());
  }
}

TEST_F(CutterBaseTest, RefusalsAreLoggedAndLeaveTheTargetAlone) {
  kit::CutTarget* target = Target("Crate", {0, 0, 5});
  // A zero normal is refused without a word: every tap of a drag input asks with one.
  EXPECT_FALSE(CutAndRecord(target, {0, 0, 5}, {0, 0, 0}));
  EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Warning, "CutterBase::Cut"), 0);
  EXPECT_FALSE(CutAndRecord(nullptr, {0, 0, 5}, {0, 1, 0}));
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "CutterBase::Cut: no target"));
  target->gameObject()->GetComponent<eng::MeshFilter>()->sharedMesh = nullptr;
  EXPECT_FALSE(CutAndRecord(target, {0, 0, 5}, {0, 1, 0}));
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "CutterBase::Cut: no mesh to cut, Crate"));
  // A plane beside the mesh asks for nothing to be made.
  kit::CutTarget* other = Target("Other", {0, 0, 5});
  // The box reaches y = 0.5 and the plane lies at y = 3. That is no refusal, so Cut() returns
  // true, but no report comes and the target stays.
  EXPECT_TRUE(CutAndRecord(other, {0, 3, 5}, {0, 1, 0}));
  EXPECT_TRUE(created.empty());
  EXPECT_TRUE(target->IsAlive());
  EXPECT_TRUE(other->IsAlive());
}

TEST_F(CutterBaseTest, WorkerCutsGiveTheSamePiecesInTheOrderAsked) {
  struct Plane {
    Vec3 point, normal;
  } planes[] = {{{0, 0.1f, 0}, {0, 1, 0}}, {{0.2f, 0, 0}, {1, 1, 0}}, {{0, 0, -0.3f}, {0.3f, -1, 2}}};
  // One mesh serves both rounds, so the pieces can be compared vertex by vertex.
  auto sphere = eng::MeshFactory::Sphere(0.5f, 24, 32);
  // The synchronous cuts come first and fill entries 0 to 2 of the lists; the worker cuts of the
  // same planes then fill 3 to 5.
  for (const Plane& p : planes) {
    ASSERT_TRUE(CutAndRecord(Target("Sync", {0, 0, 0}, sphere), p.point, p.normal));
  }
  cutter->useWorkers = true;
  cutter->workerCount = 3;
  for (const Plane& p : planes) {
    kit::CutTarget* target = Target("Worker", {0, 0, 0}, sphere);
    ASSERT_TRUE(CutAndRecord(target, p.point, p.normal));
    // Asked again while pending: refused without a word.
    EXPECT_FALSE(CutAndRecord(target, p.point, p.normal));
  }
  EXPECT_EQ(created.size(), 3u);  // the worker cuts are not back within the call
  Settle();
  ASSERT_EQ(created.size(), 6u);
  // Each worker piece matches the synchronous piece of the same plane: handed back in order.
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Compares entries 2 < 3, 3 < 4 and 4 < 5: ids rise from the last synchronous cut through the
    // worker cuts, even if a later one finished first.
    EXPECT_LT(infos[i + 2].id, infos[i + 3].id);
    for (size_t side = 0; side < 2; ++side) {
      const eng::Mesh& a = *created[i].createdObjects[side]->GetComponent<eng::MeshFilter>()->sharedMesh;
      const eng::Mesh& b = *created[i + 3].createdObjects[side]->GetComponent<eng::MeshFilter>()->sharedMesh;
      // Exact equality, without a tolerance: a worker has to do the same arithmetic on the same
      // input as the direct cut.
      EXPECT_EQ(a.vertices, b.vertices);
      EXPECT_EQ(a.AllTriangles(), b.AllTriangles());
    }
  }
}

TEST_F(CutterBaseTest, WithoutWorkerThreadsWorkerCutsRunInlineAndComeBackAsTheyWould) {
  // With threads off the slicing is done within the call, but the report must still wait for a
  // frame, so that callers meet the same order of events either way.
  eng::WorkerThreads::SetAvailable(false);
  cutter->useWorkers = true;
  cutter->workerCount = 3;
  kit::CutTarget* target = Target("Crate", {0, 0, 0}, eng::MeshFactory::Sphere(0.5f, 24, 32));
  ASSERT_TRUE(CutAndRecord(target, {0, 0, 0}, {0, 1, 0}));
  EXPECT_TRUE(created.empty()) << "handed back in a later frame, as from a worker";
  world->RunFrames(1);
  // The switch is static and so not tied to this fixture; it is turned on again before the report
  // is checked.
  eng::WorkerThreads::SetAvailable(true);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].createdObjects.size(), 2u);
}

TEST_F(CutterBaseTest, AWorkerCutWhoseTargetOrCutterWentIsDropped) {
  cutter->useWorkers = true;
  kit::CutTarget* target = Target("Crate", {0, 0, 0}, eng::MeshFactory::Sphere(0.5f, 48, 64));
  int cutCalls = 0;
  ASSERT_TRUE(cutter->Cut(target, {0, 0, 0}, {0, 1, 0}, [&](const kit::CutInfo&, const kit::SliceResult&) {
    ++cutCalls;
  }));
  // The target goes while its cut is pending. Settle() still has to end, so the dropped cut must
  // leave the pending count too.
  world->Destroy(target->gameObject());
  Settle();
  EXPECT_EQ(cutCalls, 0);
  EXPECT_EQ(world->FindObject("Crate_Lower"), nullptr);

  // The cutter goes with cuts under way: its workers are joined, nothing comes back.
  ASSERT_TRUE(CutAndRecord(Target("Late", {0, 0, 0}, eng::MeshFactory::Sphere(0.5f, 48, 64)), {0, 0, 0}, {0, 1, 0}));
  world->Destroy(cutter->gameObject());
  world->RunFrames(3);
  EXPECT_TRUE(created.empty());
  // The target is replaced only when a cut is handed back. As that never happened, it is still
  // there, whole.
  EXPECT_NE(world->FindObject("Late"), nullptr);
}

TEST_F(CutterBaseTest, SkinnedTargetsAreCutThroughTheirBake) {
  auto* o = world->CreateObject("Strand");
  o->transform()->SetPosition({1, 0, 0});
  // The unit box now spans y from -1 to 1. Cut at 0.5, the lower piece is 2 x 1.5 x 2 = 6 in
  // volume, the upper one 2.
  o->transform()->SetLocalScale({2, 2, 2});
  auto* skinned = o->AddComponent<eng::SkinnedMeshRenderer>();
  skinned->sharedMesh = eng::MeshFactory::Box();
  skinned->SetMaterial(material);
  auto* target = o->AddComponent<kit::CutTarget>();
  ASSERT_TRUE(CutAndRecord(target, {1, 0.5f, 0}, {0, 1, 0}));
  ASSERT_EQ(created.size(), 1u);
  // The bake carries the object's scale: the 2-unit box splits 3 : 1 at y = 0.5.
  const eng::SceneObject& lower = *created[0].createdObjects[0];
  // The scale is already in the piece's vertices; keeping it on the transform as well would apply
  // it twice.
  EXPECT_EQ(lower.transform()->localScale(), Vec3(1, 1, 1));
  EXPECT_NEAR(test::Volume(*lower.GetComponent<eng::MeshFilter>()->sharedMesh), 6, 1e-3f);
  EXPECT_EQ(lower.GetComponent<eng::MeshRenderer>()->materials.front(), material);
}

TEST_F(CutterBaseTest, SeparatePiecesPushesTheSidesApartAlongTheNormal) {
  ASSERT_TRUE(CutAndRecord(Target("Crate", {0, 0, 5}), {0, 0, 5}, {1, 0, 0}));
  ASSERT_EQ(created.size(), 1u);
  // A piece can opt out. Side 0 moves the full 0.5 against the normal, from x = 0 to -0.5, while
  // side 1 stays where it was.
  created[0].createdTargets[1]->separateOnCut = false;
  cutter->SeparatePieces(infos[0], created[0], 0.5f);
  EXPECT_EQ(created[0].createdObjects[0]->transform()->position(), Vec3(-0.5f, 0, 5));
  EXPECT_EQ(created[0].createdObjects[1]->transform()->position(), Vec3(0, 0, 5));
  world->Destroy(created[0].createdObjects[0].Get());
  cutter->SeparatePieces(infos[0], created[0], 0.5f);  // a piece that went is skipped
}

/// A lock hanging from a head at its top, cut across: the part below falls to the floor, away from
/// the head, and rests there; the part above stays on the head.
TEST_F(CutterBaseTest, DroppedPiecesFallAndComeToRestWhileTheAnchoredPartStaysHeld) {
  // The drop needs physics to move the pieces; the system is added only if the world has none yet.
  if (!world->GetSystem<eng::PhysicsWorld>()) world->AddSystem<eng::PhysicsWorld>();
  auto* floor = world->CreateObject("Floor");
  floor->transform()->SetPosition({0, -0.1f, 0});
  // The box is 0.2 thick and centred at y = -0.1, so the floor's surface is at y = 0.
  floor->AddComponent<eng::BoxCollider>()->SetSize({10, 0.2f, 10});
  auto* head = world->CreateObject("Head");
  head->transform()->SetPosition({0.1f, 1.5f, 0});
  kit::CutTarget* lock = Target("Lock", {0, 0, 0}, eng::MeshFactory::Box({0.03f, 0.4f, 0.03f}));
  lock->transform()->SetParent(head->transform(), false);
  lock->transform()->SetLocalPosition({0.05f, -0.2f, 0});
  // The lock starts without a collider, so what the fallen part comes to rest on the floor with
  // has to be supplied by the cut.
  for (auto* c : lock->gameObject()->GetComponents<eng::Collider>()) world->Destroy(c);
  lock->anchored = true;
  // The anchor is in the lock's own space: 0.2 above its middle is the top end, at the head's
  // height of 1.5. The lock's middle is at 1.5 - 0.2 = 1.3, so the cut at 1.2 leaves 0.3 hanging
  // and drops 0.1.
  lock->anchor = {0, 0.2f, 0};
  kit::CutTarget* crate = Target("Crate", {3, 0.5f, 0});
  cutter->dropPieces = true;
  cutter->dropLayer = 12;
  world->RunFrames(1);
  ASSERT_TRUE(CutAndRecord(lock, {0.15f, 1.2f, 0}, {0, -1, 0}));
  ASSERT_TRUE(CutAndRecord(crate, {3, 0.5f, 0}, {1, 0, 0}));
  ASSERT_EQ(created.size(), 2u);
  world->RunFrames(180);

  // The anchor is above the cut, on the side away from its normal: side 0.
  eng::SceneObject* held = created[0].createdObjects[0].Get();
  eng::SceneObject* fallen = created[0].createdObjects[1].Get();
  ASSERT_TRUE(held && fallen);
  EXPECT_EQ(held->transform()->parent(), head->transform());
  EXPECT_FALSE(held->GetComponent<eng::Rigidbody>());
  // Only the part that contains the anchor stays anchored; were the flag copied to both, the lower
  // one would hang in the air.
  EXPECT_TRUE(created[0].createdTargets[0]->anchored);
  EXPECT_FALSE(created[0].createdTargets[1]->anchored);
  EXPECT_EQ(fallen->transform()->parent(), nullptr);
  EXPECT_EQ(fallen->layer, 12);
  auto* body = fallen->GetComponent<eng::Rigidbody>();
  ASSERT_TRUE(body);
  EXPECT_FALSE(body->isKinematic());
  // Lying on its side, the 0.03 thick piece has its long axis at y = 0.015.
  EXPECT_LT(fallen->transform()->position().y, 0.03f) << "lies on the floor";
  // The lock hung at x = 0.15 with the head at 0.1, so away from the head means towards greater x.
  EXPECT_GT(fallen->transform()->position().x, 0.3f) << "off to the side, away from the head";
  EXPECT_LT(glm::length(body->velocity()), 0.05f) << "at rest";
  // Without an anchor both halves fall, off either side of the cut.
  for (const auto& piece : created[1].createdObjects) {
    ASSERT_TRUE(piece);
    EXPECT_LT(piece->transform()->position().y, 0.51f);
    EXPECT_TRUE(piece->GetComponent<eng::Rigidbody>());
  }
  EXPECT_GT(glm::distance(created[1].createdObjects[0]->transform()->position(),
                          created[1].createdObjects[1]->transform()->position()),
            0.6f);
}

}  // namespace
