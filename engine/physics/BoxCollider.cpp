#include "engine/physics/BoxCollider.h"

#include "engine/physics/internal/ColliderShape.h"

namespace eng {

void BoxCollider::SetCenter(Vec3 value) {
  centerValue = value;
  ConfigurationChanged();
}

void BoxCollider::SetSize(Vec3 value) {
  sizeValue = value;
  ConfigurationChanged();
}

std::unique_ptr<ColliderShape> BoxCollider::BuildShape(Vec3 scale) const {
  auto s = std::make_unique<ColliderShape>();
  s->shape = MakeBoxShape(glm::abs(sizeValue * scale) * 0.5f);
  s->offset = centerValue * scale;
  return s;
}

}  // namespace eng
