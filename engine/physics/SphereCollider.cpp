/*
 * Builds a Bullet sphere that stays round under uneven scale.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/internal/ColliderShape.h"

namespace eng {

std::unique_ptr<ColliderShape> SphereCollider::BuildShape(Vec3 scale) const {
  Vec3 a = glm::abs(scale);
  auto s = std::make_unique<ColliderShape>();
  // Radius 0.5 at scale (1, -3, 2) gives 1.5; negative radii become 0.
  s->shape = std::make_unique<btSphereShape>(std::max(0.0f, radiusValue) * std::max({a.x, a.y, a.z}));
  s->offset = centerValue * scale;
  return s;
}

}  // namespace eng
