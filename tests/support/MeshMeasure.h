#pragma once
#include "engine/render/Mesh.h"

namespace test {

/// Signed volume enclosed by the mesh's triangles (positive when they face outwards, see eng::Mesh),
/// summed in double so that meshes of many small triangles keep their precision.
inline float Volume(const eng::Mesh& m) {
  double v = 0;
  const auto tris = m.AllTriangles();
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    v += double(glm::dot(m.vertices[tris[i]], glm::cross(m.vertices[tris[i + 1]], m.vertices[tris[i + 2]]))) / 6.0;
  }
  return float(v);
}

/// Area of one sub-mesh.
inline float Area(const eng::Mesh& m, int subMesh) {
  float a = 0;
  const auto& tris = m.GetTriangles(subMesh);
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const eng::Vec3 p = m.vertices[tris[i]];
    a += glm::length(glm::cross(m.vertices[tris[i + 1]] - p, m.vertices[tris[i + 2]] - p)) / 2;
  }
  return a;
}

/// Sum over a sub-mesh's triangles of their unnormalised facing: the area-weighted normal.
inline eng::Vec3 Facing(const eng::Mesh& m, int subMesh) {
  eng::Vec3 f(0);
  const auto& tris = m.GetTriangles(subMesh);
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const eng::Vec3 p = m.vertices[tris[i]];
    f += glm::cross(m.vertices[tris[i + 1]] - p, m.vertices[tris[i + 2]] - p) / 2.0f;
  }
  return f;
}

}  // namespace test
