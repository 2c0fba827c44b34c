#pragma once
#include "engine/physics/Collider.h"

namespace eng {

/// The local axis a capsule's height runs along.
enum class CapsuleDirection { X, Y, Z };

/// A capsule: height is the full length including both caps (at least the
/// diameter). The height scales with the axis's scale, the radius with the
/// larger of the other two.
class CapsuleCollider final : public Collider {
 public:
  Vec3 center() const { return centerValue; }
  void SetCenter(Vec3 value) { Configure(centerValue, value); }
  float radius() const { return radiusValue; }
  void SetRadius(float value) { Configure(radiusValue, value); }
  float height() const { return heightValue; }
  void SetHeight(float value) { Configure(heightValue, value); }
  CapsuleDirection direction() const { return directionValue; }
  void SetDirection(CapsuleDirection value) { Configure(directionValue, value); }

 private:
  std::unique_ptr<ColliderShape> BuildShape(Vec3 scale) const override;
  Vec3 centerValue{0, 0, 0};
  float radiusValue = 0.5f;
  float heightValue = 2.0f;
  CapsuleDirection directionValue = CapsuleDirection::Y;
};

}  // namespace eng
