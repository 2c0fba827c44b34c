#pragma once
#include <memory>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/physics/Physics.h"

namespace eng {

class PhysicsScene;
class TriggerTracker;

/// The world's physics: add once with world.AddSystem<PhysicsWorld>(). Each
/// physics step it adopts the transforms' poses, advances the rigid bodies and
/// writes dynamic bodies back (PhysicsSimulate), then reports trigger overlaps
/// (AfterPhysicsSimulate): for each overlapping pair in which at least one
/// collider is a trigger, at least one belongs to a Rigidbody or is a
/// CharacterController, and whose layers touch, OnTriggerEnter on the first
/// step, OnTriggerStay on every later one, OnTriggerExit once when it ends by
/// movement. Calls go to every component (disabled ones too) of the first
/// collider's object, then of its body's object if that differs, with the
/// second collider as argument, then the same the other way round. Pairs are
/// ordered by the colliders' creation, the earlier one first. A collider that
/// stops taking part ends its overlaps without exit and gets no further call
/// in that step. Colliders enabled before the system was added are taken in.
class PhysicsWorld final : public WorldSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void PhysicsSimulate(float dt) override;
  void AfterPhysicsSimulate() override;

  bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, uint32_t layerMask, QueryTriggers triggers) const;
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                     QueryTriggers triggers) const;
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask, QueryTriggers triggers) const;
  std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, uint32_t layerMask,
                                    QueryTriggers triggers) const;

  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  Vec3 gravity() const;
  void SetGravity(Vec3 value);

  /// The Bullet side, for the components of this module.
  PhysicsScene& Scene() { return *scene; }

 private:
  std::unique_ptr<PhysicsScene> scene;
  std::unique_ptr<TriggerTracker> triggers;
};

}  // namespace eng
