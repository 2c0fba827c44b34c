/*
 * Makes the box's collision shape from half its scaled size; glm::abs keeps mirrored scales from
 * giving negative extents.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/internal/ColliderShape.h"

namespace eng {

std::unique_ptr<ColliderShape> BoxCollider::BuildShape(Vec3 scale) const {
  auto s = std::make_unique<ColliderShape>();
  s->shape = MakeBoxShape(glm::abs(sizeValue * scale) * 0.5f);
  s->offset = centerValue * scale;
  return s;
}

}  // namespace eng
