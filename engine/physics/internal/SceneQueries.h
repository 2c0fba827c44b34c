#pragma once
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace eng {

/// Which colliders a query considers.
struct QueryFilter {
  uint32_t layerMask = Layers::kAll;
  bool triggers = true;
  const ColliderRuntime* exclude = nullptr;
  bool Accepts(const ColliderRuntime& rt) const;
};

/// Ray, shape and sweep queries against a scene's query world.
class SceneQueries {
 public:
  explicit SceneQueries(const PhysicsScene& scene) : world(scene.QueryWorld()) {}

  /// Closest hit, or with all set every collider's closest hit (unsorted).
  std::vector<RaycastHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter, bool all) const;

  struct Contact {
    ColliderRuntime* other;
    btVector3 normal;  ///< out of the other shape, towards the probe
    float distance;    ///< negative when penetrating
  };
  /// Touching and penetrating contacts of a shape placed at a pose, with their depths.
  std::vector<Contact> Contacts(const btCollisionShape& shape, const btTransform& pose,
                                const QueryFilter& filter) const;
  /// Colliders touching the shape, in creation order.
  std::vector<Collider*> Overlap(const btCollisionShape& shape, const btTransform& pose,
                                 const QueryFilter& filter) const;
  /// Whether two placed objects' shapes touch or overlap.
  bool Touching(btCollisionObject& a, btCollisionObject& b) const;

  struct SweepHit {
    float fraction = 1;
    btVector3 normal{0, 0, 0};
  };
  /// First surface a convex shape meets moving from one point to another
  /// (without turning), ignoring surfaces it moves away from or along.
  bool Sweep(const btConvexShape& shape, Vec3 from, Vec3 to, const QueryFilter& filter, SweepHit& hit) const;

 private:
  btCollisionWorld& world;
};

/// The query filter of a public query.
QueryFilter MaskFilter(uint32_t layerMask, QueryTriggers triggers);

}  // namespace eng
