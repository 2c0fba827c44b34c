#pragma once
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace eng {

/// A collider made from a shared mesh: convex takes the hull of the
/// vertices, otherwise the triangles themselves (rays hit their front faces
/// only). Without a mesh, or convex with fewer than four vertices, it takes no
/// part; an empty mesh for triangles is refused and logged.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(MeshPtr mesh = nullptr, bool convex = false);

  const MeshPtr& sharedMesh() const { return mesh; }
  /// Takes the mesh's current contents; call again after editing the mesh.
  void SetSharedMesh(MeshPtr value) { Configure(mesh, std::move(value)); }
  bool convex() const { return convexValue; }
  void SetConvex(bool value) { Configure(convexValue, value); }

 private:
  std::unique_ptr<ColliderShape> BuildShape(Vec3 scale) const override;
  MeshPtr mesh;
  bool convexValue = false;
};

}  // namespace eng
