/*
 * Edits a mesh's triangle lists and derives normals and bounds from its vertices.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace eng {

void Mesh::SetTriangles(std::vector<uint32_t> triangles, int subMesh) {
  if (subMesh < 0) return;
  // Skipped sub-meshes become empty: setting index 3 on a mesh with one adds 1 and 2 as empty
  // lists.
  if (size_t(subMesh) >= subMeshes.size()) subMeshes.resize(size_t(subMesh) + 1);
  subMeshes[size_t(subMesh)] = std::move(triangles);
}

std::vector<uint32_t> Mesh::AllTriangles() const {
  std::vector<uint32_t> out;
  for (auto& s : subMeshes) out.insert(out.end(), s.begin(), s.end());
  return out;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3(0));
  for (auto& s : subMeshes) {
    // One or two leftover indices at the end are ignored.
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      uint32_t a = s[i], b = s[i + 1], c = s[i + 2];
      if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
      // Left unnormalised: its length is twice the triangle's area, so larger triangles weigh more
      // in the shared vertex normal.
      Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
      normals[a] += n;
      normals[b] += n;
      normals[c] += n;
    }
  }
  for (auto& n : normals) n = Normalize(n);
}

Vec3 Mesh::BoundsMin() const {
  if (vertices.empty()) return Vec3(0);
  Vec3 m = vertices[0];
  for (auto& v : vertices) m = glm::min(m, v);
  return m;
}

Vec3 Mesh::BoundsMax() const {
  if (vertices.empty()) return Vec3(0);
  Vec3 m = vertices[0];
  for (auto& v : vertices) m = glm::max(m, v);
  return m;
}

}  // namespace eng
