/*
 * Checks the customer and furniture templates that the shop builder leaves in parts, first as they
 * were built and then, for customers, as live clones whose hair converters have run. The small
 * helpers read the converters' own lists, which gives the piece counts that the clones are later
 * held to. One table of hair kinds drives both customer tests and is matched by position with each
 * customer's records. The camera test turns the first chair's rig by hand and measures where the
 * camera ends up relative to the head.
 */
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Ai_System/Ai_Manager.h"
#include "game/barbershop/ApplyCollideraAndScript.h"
#include "game/barbershop/Chair.h"
#include "game/barbershop/Hair.h"
#include "game/barbershop/ManHead.h"
#include "game/barbershop/MouseBehaviour.h"
#include "game/barbershop/SkinnedToMeshRenderer.h"
#include "kits/meshcut/CutTarget.h"
#include "scenes/barbershop/CustomerTemplates.h"
#include "tests/scenes/barbershop/ShopSceneTest.h"

namespace {

// What one kind of hair has to look like on each customer; fewest and most are inclusive.
struct KindSpec {
  HairType kind;
  const char* pieces;  ///< the record's realHairs
  int fewest, most;
};
// The order is part of the check: entry i is compared with record i of hairsMach, so a new kind
// must take the same place in both.
constexpr KindSpec kKinds[] = {{HairType::Head, "HeadHairPieces", 100, 200},
                               {HairType::Mustache, "MustachePieces", 20, 48},
                               {HairType::Beard, "BeardPieces", 24, 72}};

/// Cuttable pieces of a kind, as its converter lists them.
int PieceCount(const SampleAi& ai, HairType kind) {
  // A kind belongs to one of two converters, one listing plain mesh renderers and the other
  // skinned ones. The argument true includes inactive objects, which is needed because the
  // templates are dormant.
  for (auto* c : ai.gameObject()->GetComponentsInChildren<ApplyCollideraAndScript>(true)) {
    if (c->hairType == kind) return int(c->meshRenderer.size());
  }
  for (auto* c : ai.gameObject()->GetComponentsInChildren<SkinnedToMeshRenderer>(true)) {
    if (c->hairType == kind) return int(c->skinnedMeshRenderer.size());
  }
  // No converter lists the kind; 0 then falls below every fewest bound.
  return 0;
}

// False also covers a kind that no converter handles, so it does not prove that the hair is
// static.
bool IsSkinned(const SampleAi& ai, HairType kind) {
  for (auto* c : ai.gameObject()->GetComponentsInChildren<SkinnedToMeshRenderer>(true)) {
    if (c->hairType == kind) return true;
  }
  return false;
}

// Gives the first match or null. The pointer leads into the customer's own list, so it holds only
// while that list is unchanged.
const HairMachanisum* Record(const SampleAi& ai, HairType kind) {
  for (const auto& r : ai.hairsMach) {
    if (r.hairType == kind) return &r;
  }
  return nullptr;
}

class TemplateTest : public test::ShopSceneTest {};

TEST_F(TemplateTest, CustomersHaveWhatTheWalkerTheSpawnerAndTheHaircutNeed) {
  LoadShop();
  ASSERT_GE(parts.customers.size(), 4u);
  EXPECT_FALSE(parts.templates->activeInHierarchy());
  // Summed over all customers: at the end both must be above zero, so that each converter is used
  // by at least one kind of hair.
  int staticKinds = 0, skinnedKinds = 0;
  for (SampleAi* ai : parts.customers) {
    eng::SceneObject* root = ai->gameObject();
    SCOPED_TRACE(root->name);
    EXPECT_EQ(root->tag, "Ai");
    ASSERT_TRUE(ai->m_Anim && ai->m_Body && ai->m_Agent && ai->m_Collider);
    EXPECT_EQ(ai->m_Collider->gameObject(), root);
    EXPECT_TRUE(ai->m_Collider->isTrigger());
    EXPECT_TRUE(ai->m_Body->freezeRotation());
    // A template carries no route; whoever clones it fills in the waypoints, as the converter test
    // below does.
    EXPECT_TRUE(ai->waypoints->empty());
    std::vector<std::string> bools;
    for (const auto& p : ai->m_Anim->parameters()) {
      if (p.type == eng::AnimatorParameterType::Bool) bools.push_back(p.name);
    }
    // Compared as an ordered list, so adding, renaming or reordering a Bool parameter fails here,
    // while parameters of other types are ignored.
    EXPECT_EQ(bools, (std::vector<std::string>{"Idle", "Walking", "Running", "Sitting"}));
    ASSERT_FALSE(ai->offDuringSittingState.empty());
    for (const auto& part : ai->offDuringSittingState) EXPECT_TRUE(part.IsValid());

    ASSERT_EQ(ai->hairsMach.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      const KindSpec& spec = kKinds[i];
      const HairMachanisum& record = ai->hairsMach[i];
      SCOPED_TRACE(spec.pieces);
      EXPECT_EQ(record.hairType, spec.kind);
      ASSERT_TRUE(record.dummyHairs && record.realHairs && record.hairPng);
      EXPECT_TRUE(record.dummyHairs->GetComponent<eng::MeshRenderer>());
      EXPECT_EQ(record.realHairs->name, spec.pieces);
      // The cuttable pieces start hidden, while the dummy hair is a single rendered object of its
      // own.
      EXPECT_FALSE(record.realHairs->activeSelf());
      const int pieces = PieceCount(*ai, spec.kind);
      // The head hair's pieces also hold the scissors' locks: cut targets, and nothing the clipper touches.
      eng::Transform* locks = record.realHairs->transform()->Find("HairLocks");
      EXPECT_EQ(locks != nullptr, spec.kind == HairType::Head);
      // Direct children only. Head hair with 120 pieces must have 121 children, the extra one
      // being HairLocks; the other kinds have exactly their pieces.
      EXPECT_EQ(record.realHairs->transform()->childCount(), pieces + (locks ? 1 : 0));
      if (locks) {
        const auto targets = locks->gameObject()->GetComponentsInChildren<kit::CutTarget>(true);
        EXPECT_EQ(targets.size(), 3u);
        for (const kit::CutTarget* target : targets) EXPECT_TRUE(target->isCutting);
        EXPECT_TRUE(locks->gameObject()->GetComponentsInChildren<eng::Collider>(true).empty());
        EXPECT_TRUE(locks->gameObject()->GetComponentsInChildren<Hair>(true).empty());
      }
      EXPECT_GE(pieces, spec.fewest);
      EXPECT_LE(pieces, spec.most);
      (IsSkinned(*ai, spec.kind) ? skinnedKinds : staticKinds) += 1;
    }
    for (auto* skinned : root->GetComponentsInChildren<eng::SkinnedMeshRenderer>(true)) {
      ASSERT_TRUE(skinned->sharedMesh);
      // Skinning pairs these lists by index: one bind pose for each bone, and one weight entry for
      // each vertex.
      EXPECT_EQ(skinned->sharedMesh->bindPoses.size(), skinned->bones.size());
      EXPECT_EQ(skinned->sharedMesh->boneWeights.size(), skinned->sharedMesh->vertices.size());
    }
  }
  EXPECT_GT(staticKinds, 0);
  EXPECT_GT(skinnedKinds, 0);
}

TEST_F(TemplateTest, FurnitureDesignsAndSlotsHaveWhatTheLayoutAndTheChairNeed) {
  LoadShop();
  // Inclusive seat ranges: a chair has exactly one, a dressing table none, a couch two or three.
  const struct {
    FurnitureType type;
    size_t fewestSeats, mostSeats;
  } kinds[] = {{FurnitureType::Chair, 1, 1}, {FurnitureType::DressingTable, 0, 0}, {FurnitureType::Couch, 2, 3}};
  for (const auto& kind : kinds) {
    const auto& designs = parts.furniture.designs[size_t(kind.type)];
    ASSERT_GE(designs.size(), 2u);
    for (size_t d = 0; d < designs.size(); ++d) {
      Furniture* f = designs[d];
      SCOPED_TRACE(f->gameObject()->name);
      EXPECT_EQ(f->furnitureType, kind.type);
      // Layout files name a design by its number, so the number has to equal the index in this
      // list.
      EXPECT_EQ(f->designNumber, int(d));
      EXPECT_TRUE(f->newChair);
      EXPECT_TRUE(f->colliders.IsValid());
      EXPECT_EQ(f->gameObject()->layer, scenes::layers::kInteractable);
      EXPECT_EQ(f->m_Mesh.Get(), f->gameObject()) << "the highlight outlines the piece the action takes";
      EXPECT_GE(f->sittingPoints.size(), kind.fewestSeats);
      EXPECT_LE(f->sittingPoints.size(), kind.mostSeats);
    }
    Furniture* slot = parts.furniture.slots[size_t(kind.type)];
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->furnitureType, kind.type);
    ASSERT_TRUE(slot->body.IsValid());
    // A slot keeps its body hidden at first, and its collider is a trigger, so it can be detected
    // without blocking movement.
    EXPECT_FALSE(slot->body->activeSelf());
    EXPECT_TRUE(slot->colliders->isTrigger());
  }
  for (Furniture* chair : parts.furniture.designs[size_t(FurnitureType::Chair)]) {
    SCOPED_TRACE(chair->gameObject()->name);
    auto* seat = chair->gameObject()->GetComponentInChildren<Chair>(true);
    ASSERT_TRUE(seat && seat->head);
    EXPECT_TRUE(seat->gameObject()->GetComponent<eng::Collider>()->isTrigger());
    ManHead* head = seat->head.Get();
    EXPECT_EQ(head->gameObject()->layer, scenes::layers::kInteractable);
    EXPECT_TRUE(head->gameObject()->GetComponent<eng::Collider>());
    ASSERT_TRUE(head->rotateCamera && head->cam);
    EXPECT_FALSE(head->rotateCamera->activeSelf());
    // The camera hangs under the rig, so turning the rig carries it round the head. It must be the
    // rig's first child.
    EXPECT_EQ(head->rotateCamera->transform()->GetChild(0), head->cam->transform());
    EXPECT_EQ(head->cam->gameObject()->tag, "MainCamera");
    EXPECT_TRUE(chair->transform()->Find("BarberSpot"));
  }
}

/// Where the barber camera looks, as the HUD's orbit sets the rig (orbit degrees) and the camera (tilt degrees).
TEST_F(TemplateTest, BarberCameraOrbitsTheSeatedHeadAndLooksAtIt) {
  LoadShop();
  ManHead* head = parts.furniture.designs[size_t(FurnitureType::Chair)][0]->gameObject()->GetComponentInChildren<ManHead>(true);
  eng::Transform* rig = head->rotateCamera->transform();
  eng::Transform* cam = head->cam->transform();
  const eng::Vec3 centre = head->transform()->position();
  for (float orbit : {0.0f, 90.0f, 180.0f, 270.0f}) {
    SCOPED_TRACE(orbit);
    rig->SetLocalRotation(eng::Euler(orbit, 0, 0));
    // A fixed tilt for all four orbit angles. It turns the camera in place, so its position
    // depends on the rig alone.
    cam->SetLocalRotation(eng::Euler(-75, 90, 0));
    const eng::Vec3 to = centre - cam->position();
    // 0.25 above the head at a distance of 0.65 leaves a horizontal radius of sqrt(0.4225 -
    // 0.0625) = 0.6, the same at each orbit angle.
    EXPECT_NEAR(cam->position().y - centre.y, 0.25f, 1e-4f);
    EXPECT_NEAR(glm::length(to), 0.65f, 0.01f);
    // The angle between the view direction and the line to the head; the head may sit slightly off
    // centre, but by less than 10 degrees.
    EXPECT_LT(glm::degrees(std::acos(glm::dot(glm::normalize(to), cam->forward()))), 10.0f);
  }
  // With the rig unturned, the 0.6 radius should lie almost wholly along +z, hence the bound of
  // 0.5.
  rig->SetLocalRotation(eng::IdentityQuat());
  EXPECT_GT(cam->position().z - centre.z, 0.5f) << "in front of the face";
  // The scissors see through this camera, and only while its rig (barber mode) is shown.
  auto* scissors = cam->gameObject()->GetComponent<MouseBehaviour>();
  ASSERT_TRUE(scissors);
  EXPECT_EQ(scissors->cam.Get(), head->cam.Get());
}

TEST_F(TemplateTest, ConvertersMakeEveryPieceCuttableAndSetTheTargets) {
  LoadShop();
  for (SampleAi* model : parts.customers) {
    SCOPED_TRACE(model->gameObject()->name);
    std::vector<int> pieces;
    // Counted on the template, before any converter has run, as the reference for the clone.
    for (const KindSpec& spec : kKinds) pieces.push_back(PieceCount(*model, spec.kind));
    eng::SceneObject* clone = world->Clone(*model->gameObject(), {.position = eng::Vec3(0, 0, -10)});
    auto* ai = clone->GetComponent<SampleAi>();
    // The template's list is empty, so the walker gets a waypoint before it is switched on.
    ai->waypoints->push_back(parts.spawner->spawnPoints[0]);
    // Switching the clone on lets its converters start; the frames after it give them time to
    // finish before the checks.
    clone->SetActive(true);
    world->RunFrames(2);
    for (size_t i = 0; i < 3; ++i) {
      const KindSpec& spec = kKinds[i];
      SCOPED_TRACE(spec.pieces);
      const bool skinned = IsSkinned(*model, spec.kind);
      const int n = pieces[i];
      // The target is less than the full count, by integer division. Skinned: 48 pieces give 48 -
      // 4 = 44. Static: 150 give 150 - 5 * 1 = 145, and anything under 100 keeps its full count.
      EXPECT_EQ(Record(*ai, spec.kind)->totalHairCard, skinned ? n - n / 10 : n - 5 * (n / 100));
      eng::SceneObject* real = Record(*ai, spec.kind)->realHairs.Get();
      std::vector<Hair*> cuttable = real->GetComponentsInChildren<Hair>(true);
      // All pieces become cuttable, including those beyond the target.
      EXPECT_EQ(int(cuttable.size()), n);
      for (Hair* hair : cuttable) {
        eng::SceneObject* piece = hair->gameObject();
        EXPECT_EQ(hair->hairType, spec.kind);
        // Each piece must point to the clone it belongs to and not to the template it was copied
        // from.
        EXPECT_EQ(hair->ai.Get(), ai);
        EXPECT_EQ(piece->tag, "hair");
        EXPECT_EQ(piece->layer, scenes::layers::kHair);
        auto* collider = piece->GetComponent<eng::MeshCollider>();
        ASSERT_TRUE(collider);
        EXPECT_TRUE(collider->isTrigger() && collider->convex());
      }
      if (skinned) {
        // The skinned originals may stay under realHairs but must be switched off, so that they
        // are not drawn along with the cuttable pieces.
        for (auto* original : real->GetComponentsInChildren<eng::SkinnedMeshRenderer>(true)) {
          EXPECT_FALSE(original->gameObject()->activeSelf());
        }
      }
    }
  }
}

}  // namespace
