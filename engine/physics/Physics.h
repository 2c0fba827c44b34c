#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

/// One ray hit.
struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};  ///< unit surface normal at the point
  float distance = 0;    ///< from the ray's origin
  /// The collider's body, null when static.
  Rigidbody* rigidbody() const;
  /// The body's transform when the collider has one, else the collider's own.
  Transform* transform() const;
};

/// Queries and settings of the current world's PhysicsWorld. Queries see
/// collider poses as of the last physics step (or of their enabling); they
/// never report a collider whose shape contains the ray's origin. Called
/// without a PhysicsWorld they log an error and find nothing.
class Physics {
 public:
  /// Closest hit along the ray within maxDistance on the mask's layers.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask = Layers::kDefaultRaycastMask,
                      QueryTriggers triggers = QueryTriggers::Collide);
  /// Every collider the ray hits (its closest hit each), nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance,
                                            uint32_t layerMask = Layers::kDefaultRaycastMask,
                                            QueryTriggers triggers = QueryTriggers::Collide);
  /// Whether any collider touches or overlaps the sphere.
  static bool CheckSphere(Vec3 center, float radius, uint32_t layerMask = Layers::kDefaultRaycastMask,
                          QueryTriggers triggers = QueryTriggers::Collide);
  /// Colliders touching or overlapping the sphere, in creation order; valid until they are destroyed.
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = Layers::kAll,
                                              QueryTriggers triggers = QueryTriggers::Collide);
  /// Colliders touching or overlapping the oriented box, in creation order.
  static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = IdentityQuat(),
                                           uint32_t layerMask = Layers::kAll,
                                           QueryTriggers triggers = QueryTriggers::Collide);

  /// Layers a and b stop (or start again) touching: contacts, trigger events and controller moves.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  static Vec3 gravity();
  static void SetGravity(Vec3 value);
};

}  // namespace eng
