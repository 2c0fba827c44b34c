#pragma once
#include "engine/physics/Collider.h"

namespace eng {

/// A sphere; its radius is scaled by the largest axis of the lossy scale.
class SphereCollider final : public Collider {
 public:
  Vec3 center() const { return centerValue; }
  void SetCenter(Vec3 value) { Configure(centerValue, value); }
  float radius() const { return radiusValue; }
  void SetRadius(float value) { Configure(radiusValue, value); }

 private:
  std::unique_ptr<ColliderShape> BuildShape(Vec3 scale) const override;
  Vec3 centerValue{0, 0, 0};
  float radiusValue = 0.5f;
};

}  // namespace eng
