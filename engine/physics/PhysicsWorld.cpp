/*
 * Drives the physics step and answers queries on top of one PhysicsScene. PhysicsSimulate moves
 * the bodies, and AfterPhysicsSimulate then hands the resulting overlaps to the TriggerTracker, so
 * it has to run second. Queries wrap the scene in a short-lived SceneQueries and turn the layer
 * mask and trigger choice into a filter.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/SceneQueries.h"
#include "engine/physics/internal/TriggerTracker.h"

namespace eng {

PhysicsWorld::PhysicsWorld() : scene(std::make_unique<PhysicsScene>()), triggers(std::make_unique<TriggerTracker>()) {
  World& world = World::Current();
  // Bodies are added before colliders, so a collider's body is already in the scene when the
  // collider arrives.
  for (Rigidbody* rb : world.FindComponents<Rigidbody>()) {
    if (rb->isActiveAndEnabled()) scene->Add(*rb);
  }
  for (Collider* c : world.FindComponents<Collider>()) {
    if (c->isActiveAndEnabled()) scene->Add(*c);
  }
}

// Defined here because the unique_ptr members need the complete PhysicsScene and TriggerTracker
// types, which the header only declares.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::PhysicsSimulate(float dt) {
  // Poses written by other code must be adopted before stepping; otherwise the step would start
  // from stale poses and WriteBack could overwrite them.
  scene->SyncFromTransforms();
  scene->StepDynamics(dt);
  scene->WriteBack();
}

void PhysicsWorld::AfterPhysicsSimulate() { triggers->Step(scene->TriggerOverlaps()); }

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, uint32_t layerMask,
                           QueryTriggers q) const {
  auto hits = SceneQueries(*scene).Raycast(ray, maxDistance, MaskFilter(layerMask, q), false);
  // hit may be null when only the yes or no matters; a miss resets it to an empty RaycastHit.
  if (hit) *hit = hits.empty() ? RaycastHit{} : hits.front();
  return !hits.empty();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                 QueryTriggers q) const {
  auto hits = SceneQueries(*scene).Raycast(ray, maxDistance, MaskFilter(layerMask, q), true);
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                                   QueryTriggers q) const {
  btSphereShape sphere(std::max(radius, 0.0f));
  return SceneQueries(*scene).Overlap(sphere, ToBt(center, IdentityQuat()), MaskFilter(layerMask, q));
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, uint32_t layerMask,
                                                QueryTriggers q) const {
  // The sign of a half extent is dropped, so (-1, 2, 1) queries the same box as (1, 2, 1).
  auto box = MakeBoxShape(glm::abs(halfExtents));
  return SceneQueries(*scene).Overlap(*box, ToBt(center, glm::normalize(rotation)), MaskFilter(layerMask, q));
}

// The scene stores which layers touch, the opposite of ignoring, hence the negation here and in
// the getter.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) { scene->SetLayersTouch(a, b, !ignore); }

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !scene->LayersTouch(a, b); }

Vec3 PhysicsWorld::gravity() const { return scene->gravity(); }

void PhysicsWorld::SetGravity(Vec3 value) { scene->SetGravity(value); }

}  // namespace eng
