// Every cuttable hair piece of every customer can be cut from the barber camera's orbit: the
// clipper goes where the pointer's ray meets the hair, so each piece, even as the last one left,
// must be a target the pointer can find from some point of the orbit.
#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/Ai_System/SampleAi.h"
#include "game/barbershop/Hair.h"
#include "game/barbershop/ManHead.h"
#include "tests/scenes/barbershop/ShopSceneTest.h"

namespace {

class HairReachTest : public test::ShopSceneTest {};

/// How close to a piece the pointer must be to meet it: the last pieces of a kind stand alone, and
/// the clipper only follows the pointer over hair, so each must be a fair target on its own (about
/// 12 pixels either side of its middle at 720 lines, seen from the orbit at 0.65 m).
constexpr float kAim = 0.01f;

TEST_F(HairReachTest, TheClipperReachesEveryPieceOfEveryKindFromTheOrbit) {
  LoadShop();
  Furniture* chair = parts.furniture.designs[size_t(FurnitureType::Chair)][0];
  ManHead* head = chair->gameObject()->GetComponentInChildren<ManHead>(true);
  eng::Transform* rig = head->rotateCamera->transform();
  eng::Transform* cam = head->cam->transform();
  eng::Transform* seat = chair->sittingPoints[0].Get();
  const uint32_t hairMask = 1u << scenes::layers::kHair;

  for (SampleAi* model : parts.customers) {
    SCOPED_TRACE(model->gameObject()->name);
    eng::SceneObject* clone =
        world->Clone(*model->gameObject(), {.position = seat->position(), .rotation = seat->rotation()});
    auto* ai = clone->GetComponent<SampleAi>();
    ai->SetEnabled(false);  // seated as the seat puts it, without walking there
    clone->SetActive(true);
    ai->m_Anim->SetBool("Sitting", true);
    world->RunFrames(40);

    for (HairMachanisum& record : ai->hairsMach) {
      SCOPED_TRACE(int(record.hairType));
      for (HairMachanisum& other : ai->hairsMach) other.realHairs->SetActive(&other == &record);
      world->RunFrames(2);
      const std::vector<Hair*> pieces = record.realHairs->GetComponentsInChildren<Hair>();
      ASSERT_FALSE(pieces.empty());
      std::set<const eng::SceneObject*> reached;
      for (float orbit = 0; orbit < 360; orbit += 15) {
        rig->SetLocalRotation(eng::Euler(orbit, 0, 0));
        const eng::Vec3 eye = cam->position();
        for (Hair* piece : pieces) {
          if (reached.count(piece->gameObject())) continue;
          const eng::Collider* collider = piece->gameObject()->GetComponent<eng::Collider>();
          const eng::Vec3 centre = collider->bounds().center;
          const eng::Vec3 ahead = eng::Normalize(centre - eye);
          const eng::Vec3 right = eng::Normalize(glm::cross(eng::Vectors::Up, ahead)), up = glm::cross(ahead, right);
          int hits = 0;
          for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
              const eng::Vec3 dir = eng::Normalize(centre + (right * float(i) + up * float(j)) * kAim - eye);
              for (const eng::RaycastHit& hit : eng::Physics::RaycastAll({eye, dir}, 6, hairMask)) {
                if (hit.collider.Get() == collider) ++hits;
              }
            }
          }
          if (hits >= 5) reached.insert(piece->gameObject());
        }
      }
      std::string missed;
      for (Hair* piece : pieces) {
        if (!reached.count(piece->gameObject())) missed += " " + piece->gameObject()->name;
      }
      EXPECT_EQ(missed, "") << "of " << pieces.size() << " pieces";
    }
    eng::Destroy(clone);
    world->RunFrames(1);
  }
}

}  // namespace
