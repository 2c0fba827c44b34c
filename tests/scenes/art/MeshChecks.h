#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Mesh.h"
#include "tests/support/MeshMeasure.h"

// Checks of generated meshes that hold for every closed shape.
namespace arttest {

/// Directed edges between welded positions (seams share positions, not vertices) that are not
/// matched by exactly one edge the other way: none for a closed, consistently wound surface.
inline int OpenEdges(const eng::Mesh& m) {
  using Key = std::tuple<long, long, long>;
  auto key = [&](uint32_t i) {
    const eng::Vec3 p = m.vertices[i] * 1e4f;
    return Key{std::lround(p.x), std::lround(p.y), std::lround(p.z)};
  };
  std::map<std::pair<Key, Key>, int> edges;
  const auto tris = m.AllTriangles();
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const Key k[3] = {key(tris[i]), key(tris[i + 1]), key(tris[i + 2])};
    if (k[0] == k[1] || k[1] == k[2] || k[0] == k[2]) continue;  // degenerate: adds no surface
    for (int e = 0; e < 3; ++e) ++edges[{k[e], k[(e + 1) % 3]}];
  }
  int open = 0;
  for (const auto& [edge, count] : edges) {
    auto back = edges.find({edge.second, edge.first});
    if (count != 1 || back == edges.end() || back->second != 1) ++open;
  }
  return open;
}

/// Triangles whose winding faces away from their own vertex normals.
inline int FacesAgainstNormals(const eng::Mesh& m) {
  int bad = 0;
  const auto tris = m.AllTriangles();
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const eng::Vec3 a = m.vertices[tris[i]], b = m.vertices[tris[i + 1]], c = m.vertices[tris[i + 2]];
    const eng::Vec3 face = glm::cross(b - a, c - a);
    if (glm::length(face) < 1e-9f) continue;
    const eng::Vec3 n = m.normals[tris[i]] + m.normals[tris[i + 1]] + m.normals[tris[i + 2]];
    if (glm::dot(face, n) <= 0) ++bad;
  }
  return bad;
}

/// Every stream has one entry per vertex, normals are unit length and indices are in range.
inline void ExpectWellFormed(const eng::Mesh& m) {
  ASSERT_FALSE(m.vertices.empty());
  EXPECT_EQ(m.normals.size(), m.vertices.size());
  EXPECT_EQ(m.uv.size(), m.vertices.size());
  for (const eng::Vec3& n : m.normals) EXPECT_NEAR(glm::length(n), 1, 1e-3f);
  for (uint32_t i : m.AllTriangles()) ASSERT_LT(i, m.vertices.size());
}

}  // namespace arttest
