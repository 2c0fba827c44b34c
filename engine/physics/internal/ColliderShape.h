#pragma once
#include <memory>

#include "engine/physics/internal/BulletMath.h"

namespace eng {

/// A collider's Bullet shape at one world scale.
struct ColliderShape {
  /// Triangle data a triangle-mesh shape refers to (declared first, so it outlives the shape).
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> shape;
  /// Shape centre in the object's frame (scaled, before rotation).
  Vec3 offset{0, 0, 0};
};

/// A box shape whose collision margin stays inside even very thin boxes.
std::unique_ptr<btBoxShape> MakeBoxShape(Vec3 halfExtents);

}  // namespace eng
