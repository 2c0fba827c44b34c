/*
 * Turns the capsule's radius, height and axis into a Bullet shape sized by the absolute scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/internal/ColliderShape.h"

namespace eng {

std::unique_ptr<ColliderShape> CapsuleCollider::BuildShape(Vec3 scale) const {
  Vec3 a = glm::abs(scale);
  int axis = int(directionValue);
  float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
  float r = std::max(0.0f, radiusValue) * across;
  // Bullet's capsule height leaves out the caps: height 2, radius 0.5 and scale 1 give 1; a height
  // below the diameter gives 0, a sphere.
  float straight = std::max(0.0f, heightValue * a[axis] - 2 * r);
  auto s = std::make_unique<ColliderShape>();
  switch (directionValue) {
    case CapsuleDirection::X: s->shape = std::make_unique<btCapsuleShapeX>(r, straight); break;
    case CapsuleDirection::Y: s->shape = std::make_unique<btCapsuleShape>(r, straight); break;
    case CapsuleDirection::Z: s->shape = std::make_unique<btCapsuleShapeZ>(r, straight); break;
  }
  s->offset = centerValue * scale;
  return s;
}

}  // namespace eng
