#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/internal/ColliderShape.h"

namespace eng {

MeshCollider::MeshCollider(MeshPtr m, bool convex) : mesh(std::move(m)), convexValue(convex) {}

std::unique_ptr<ColliderShape> MeshCollider::BuildShape(Vec3 scale) const {
  if (!mesh) return nullptr;
  auto s = std::make_unique<ColliderShape>();
  const auto& v = mesh->vertices;
  if (convexValue) {
    // Fewer than four points span no volume: such a hull (a cut's sliver, an empty
    // half) takes no part rather than hand the simulation a degenerate shape.
    if (v.size() < 4) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    for (Vec3 p : v) hull->addPoint(ToBt(p * scale), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    // Bullet grows hulls by their margin; keep small pieces their true size.
    hull->setMargin(0.001f);
    s->shape = std::move(hull);
    return s;
  }
  auto triangles = std::make_unique<btTriangleMesh>();
  std::vector<uint32_t> indices = mesh->AllTriangles();
  // A mirroring scale turns the winding over; keep the front faces in front.
  bool mirrored = scale.x * scale.y * scale.z < 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= v.size() || b >= v.size() || c >= v.size()) continue;
    if (mirrored) std::swap(b, c);
    triangles->addTriangle(ToBt(v[a] * scale), ToBt(v[b] * scale), ToBt(v[c] * scale));
  }
  if (triangles->getNumTriangles() == 0) {
    Log::Warning("MeshCollider::BuildShape: the mesh is empty, " + name());
    return nullptr;
  }
  s->shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  s->triangles = std::move(triangles);
  return s;
}

}  // namespace eng
