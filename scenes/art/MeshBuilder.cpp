/*
 * Merges transformed parts into one mesh. Add appends vertices to a common buffer and indices to a
 * list per submesh, and Build copies both into a new mesh, leaving the builder usable for more
 * parts. ProjectUv works separately, on a mesh that already has its positions and normals.
 */
#include "scenes/art/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace scenes::art {

// Scale applies first, then rotation, then translation, so scale runs along the part's own axes.
eng::Mat4 Place(eng::Vec3 at, eng::Vec3 euler, eng::Vec3 scale) {
  return glm::translate(eng::Mat4(1), at) * glm::mat4_cast(eng::Euler(euler)) * glm::scale(eng::Mat4(1), scale);
}

MeshBuilder& MeshBuilder::Add(const eng::Mesh& part, const eng::Mat4& transform, eng::Color color, int subMesh) {
  if (part.vertices.empty()) return *this;
  if (subMesh < 0) subMesh = 0;
  // Lists grow on demand: submesh 2 on an empty builder also creates 0 and 1, both empty.
  if (size_t(subMesh) >= triangles.size()) triangles.resize(size_t(subMesh) + 1);

  eng::Mesh smooth;
  const std::vector<eng::Vec3>* normals = &part.normals;
  // The part is const, so missing normals are computed on a copy, which has to outlive the vertex
  // loop because normals points into it.
  if (part.normals.size() != part.vertices.size()) {
    smooth = part;
    smooth.RecalculateNormals();
    normals = &smooth.normals;
  }
  // Taken before any vertex is appended: after a part of 24 vertices, the next part's index 0
  // becomes 24.
  const auto base = uint32_t(mesh.vertices.size());
  // The inverse transpose keeps normals perpendicular under uneven scale. It needs an invertible
  // transform, so flat parts should keep a scale of 1 across their plane, not 0.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (size_t v = 0; v < part.vertices.size(); ++v) {
    mesh.vertices.push_back(eng::Vec3(transform * eng::Vec4(part.vertices[v], 1)));
    mesh.normals.push_back(eng::Normalize(normalMatrix * (*normals)[v]));
    mesh.uv.push_back(v < part.uv.size() ? part.uv[v] : eng::Vec2(0));
    const eng::Color own = v < part.colors.size() ? part.colors[v] : eng::Colors::White;
    mesh.colors.push_back({own.r * color.r, own.g * color.g, own.b * color.b, own.a * color.a});
  }
  // A mirroring transform turns the faces inside out unless the winding flips too.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  std::vector<uint32_t>& out = triangles[size_t(subMesh)];
  const auto count = uint32_t(part.vertices.size());
  for (int s = 0; s < part.subMeshCount(); ++s) {
    const std::vector<uint32_t>& tris = part.GetTriangles(s);
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      // An index past the part's own vertices would reach into those of a later part, so its
      // triangle is dropped.
      if (tris[i] >= count || tris[i + 1] >= count || tris[i + 2] >= count) continue;
      out.insert(out.end(), {base + tris[i], base + tris[mirrored ? i + 2 : i + 1], base + tris[mirrored ? i + 1 : i + 2]});
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Add(const eng::MeshPtr& part, const eng::Mat4& transform, eng::Color color, int subMesh) {
  return part ? Add(*part, transform, color, subMesh) : *this;
}

eng::MeshPtr MeshBuilder::Build(std::string name, int subMeshes) const {
  auto out = std::make_shared<eng::Mesh>(mesh);
  out->name = std::move(name);
  // Asking for more submeshes than were filled leaves the extra ones empty; asking for fewer drops
  // none.
  const int count = std::max(subMeshes, int(triangles.size()));
  out->SetSubMeshCount(std::max(count, 1));
  for (size_t s = 0; s < triangles.size(); ++s) out->SetTriangles(triangles[s], int(s));
  return out;
}

int MeshBuilder::triangleCount() const {
  size_t n = 0;
  for (const auto& t : triangles) n += t.size() / 3;
  return int(n);
}

void ProjectUv(eng::Mesh& mesh, float perMetre, eng::Vec2 offset) {
  mesh.uv.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const eng::Vec3 p = mesh.vertices[i];
    const eng::Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : eng::Vec3(0, 1, 0);
    const eng::Vec3 a = glm::abs(n);
    // Across the main axis, u to the right of a viewer facing the surface (as MeshFactory's faces run).
    eng::Vec2 uv;
    // Ties favour y, then x, so a 45 degree slope is mapped like a floor. A wall facing +x maps
    // (2, 1, 3) at 0.5 per metre to (1.5, 0.5) before the offset.
    if (a.y >= a.x && a.y >= a.z) {
      uv = {p.x, n.y >= 0 ? p.z : -p.z};
    } else if (a.x >= a.z) {
      uv = {n.x >= 0 ? p.z : -p.z, p.y};
    } else {
      uv = {n.z >= 0 ? -p.x : p.x, p.y};
    }
    mesh.uv[i] = uv * perMetre + offset;
  }
}

}  // namespace scenes::art
