#pragma once
#include "engine/physics/Collider.h"

namespace eng {

/// An oriented box: centre and full size in the object's local space, scaled by its lossy scale.
class BoxCollider final : public Collider {
 public:
  Vec3 center() const { return centerValue; }
  void SetCenter(Vec3 value) { Configure(centerValue, value); }
  Vec3 size() const { return sizeValue; }
  void SetSize(Vec3 value) { Configure(sizeValue, value); }

 private:
  std::unique_ptr<ColliderShape> BuildShape(Vec3 scale) const override;
  Vec3 centerValue{0, 0, 0};
  Vec3 sizeValue{1, 1, 1};
};

}  // namespace eng
