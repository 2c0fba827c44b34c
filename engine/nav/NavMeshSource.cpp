/*
 * Turns a component's box or mesh into world-space corners or triangles, using the object's
 * transform at the moment of the call. SetBox and SetMesh choose the shape, and WorldTriangles
 * returns nothing unless that shape is a mesh and one is set.
 */
#include "engine/nav/NavMeshSource.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {

std::array<Vec3, 8> NavMeshSource::WorldCorners() const {
  Mat4 toWorld = transform()->LocalToWorld();
  std::array<Vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the side on each axis: i = 5 gives (1, 0, 1) - 0.5, which is +x, -y, +z.
    Vec3 local = center + size * (Vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1) - 0.5f);
    corners[size_t(i)] = Vec3(toWorld * Vec4(local, 1));
  }
  return corners;
}

NavMeshSource* NavMeshSource::SetBox(Vec3 boxCenter, Vec3 boxSize, bool isWalkable) {
  shape = Shape::Box;
  center = boxCenter;
  size = boxSize;
  walkable = isWalkable;
  return this;
}

NavMeshSource* NavMeshSource::SetMesh(MeshPtr geometry, bool isWalkable) {
  shape = Shape::Mesh;
  mesh = std::move(geometry);
  walkable = isWalkable;
  return this;
}

std::vector<Vec3> NavMeshSource::WorldTriangles() const {
  std::vector<Vec3> out;
  if (shape != Shape::Mesh || !mesh) return out;
  const Mat4 toWorld = transform()->LocalToWorld();
  // A negative determinant reverses the winding, and a floor would then face down; swapping two
  // corners below turns it back.
  const bool mirrored = glm::determinant(toWorld) < 0;
  std::vector<uint32_t> tris = mesh->AllTriangles();
  const size_t n = mesh->vertices.size();
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    if (tris[i] >= n || tris[i + 1] >= n || tris[i + 2] >= n) {
      Log::Warning("NavMeshSource::WorldTriangles: index out of range, " + name());
      continue;
    }
    Vec3 a = Vec3(toWorld * Vec4(mesh->vertices[tris[i]], 1));
    Vec3 b = Vec3(toWorld * Vec4(mesh->vertices[tris[i + 1]], 1));
    Vec3 c = Vec3(toWorld * Vec4(mesh->vertices[tris[i + 2]], 1));
    if (mirrored) std::swap(b, c);
    out.insert(out.end(), {a, b, c});
  }
  return out;
}

}  // namespace eng
