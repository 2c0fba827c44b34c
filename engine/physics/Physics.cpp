/*
 * Static entry points that look up the current world's PhysicsWorld on every call and forward
 * their arguments to it unchanged. No state is kept here, so a change of current world takes
 * effect with the next call. RaycastHit also resolves its body and transform on demand, from the
 * collider it refers to.
 */
#include "engine/physics/Physics.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {

// Checks HasCurrent before asking for the current world, so a call with no world at all ends in
// the same logged error as a world without physics. The method name only serves that message.
PhysicsWorld* System(const char* method) {
  PhysicsWorld* world = World::HasCurrent() ? World::Current().GetSystem<PhysicsWorld>() : nullptr;
  if (!world) Log::Error(std::string("Physics::") + method + ": no physics world");
  return world;
}

}  // namespace

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider.Get();
  return c ? c->attachedRigidbody() : nullptr;
}

// For a collider on a child of a body this is the body's transform, not the child's. The answer
// reflects the moment of the call: if the collider has left its body since the hit, its own
// transform is returned.
Transform* RaycastHit::transform() const {
  if (Rigidbody* rb = rigidbody()) return rb->transform();
  Collider* c = collider.Get();
  return c ? c->transform() : nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
  PhysicsWorld* w = System("Raycast");
  // Clears what an earlier query left in hit, since the world that would overwrite it is absent.
  if (!w) hit = {};
  return w && w->Raycast(ray, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggers triggers) {
  PhysicsWorld* w = System("RaycastAll");
  return w ? w->RaycastAll(ray, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

bool Physics::CheckSphere(Vec3 center, float radius, uint32_t layerMask, QueryTriggers triggers) {
  PhysicsWorld* w = System("CheckSphere");
  // Collects the full overlap list just to test it for emptiness, so it costs as much as
  // OverlapSphere.
  return w && !w->OverlapSphere(center, radius, layerMask, triggers).empty();
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, uint32_t layerMask, QueryTriggers triggers) {
  PhysicsWorld* w = System("OverlapSphere");
  return w ? w->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, uint32_t layerMask,
                                           QueryTriggers triggers) {
  PhysicsWorld* w = System("OverlapBox");
  return w ? w->OverlapBox(center, halfExtents, rotation, layerMask, triggers) : std::vector<Collider*>{};
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld* w = System("IgnoreLayerCollision")) w->IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* w = System("GetIgnoreLayerCollision");
  // Without a world this is false, which reads the same as layers that do touch.
  return w && w->GetIgnoreLayerCollision(a, b);
}

Vec3 Physics::gravity() {
  PhysicsWorld* w = System("gravity");
  return w ? w->gravity() : Vec3(0);
}

void Physics::SetGravity(Vec3 value) {
  if (PhysicsWorld* w = System("SetGravity")) w->SetGravity(value);
}

}  // namespace eng
