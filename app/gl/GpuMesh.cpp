/*
 * Turns an engine mesh into one interleaved vertex buffer and one index buffer shared by all
 * sub-meshes. Upload creates the vertex array on its first call, then refills it and rebuilds the
 * ranges and bounds on each call. To draw, bind the mesh and then call DrawSubMesh, which picks
 * its slice of the index buffer from the ranges.
 */
#include "app/gl/GpuMesh.h"

#include "engine/render/Mesh.h"

#include <algorithm>

namespace app {

namespace {
// The layout must match the attribute list in Upload: eight floats and four bytes make 36 bytes,
// with the normal at offset 12, the uv at 24 and the colour at 32.
struct Vertex {
  float px, py, pz, nx, ny, nz, u, v;
  uint8_t r, g, b, a;
};

// Clamping comes first because converting an out-of-range float to uint8_t is undefined. Adding
// 0.5 rounds to nearest: 0.5 becomes 128.
uint8_t Channel(float c) { return uint8_t(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

void GpuMesh::Upload(const eng::Mesh& mesh, bool dynamic) {
  if (!buffers.Initialised()) {
    buffers.Init(sizeof(Vertex), {{0, 3, GL_FLOAT, false, offsetof(Vertex, px)},
                                  {1, 3, GL_FLOAT, false, offsetof(Vertex, nx)},
                                  {2, 2, GL_FLOAT, false, offsetof(Vertex, u)},
                                  {3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, r)}});
  }
  const size_t n = mesh.vertices.size();
  // An optional array counts only when it has exactly one element per vertex; otherwise the
  // default is used for the whole mesh.
  const bool hasNormals = mesh.normals.size() == n;
  const bool hasUv = mesh.uv.size() == n;
  const bool hasColors = mesh.colors.size() == n;
  std::vector<Vertex> vertices(n);
  for (size_t i = 0; i < n; ++i) {
    const eng::Vec3 p = mesh.vertices[i];
    const eng::Vec3 nrm = hasNormals ? mesh.normals[i] : eng::Vec3(0, 1, 0);
    const eng::Vec2 t = hasUv ? mesh.uv[i] : eng::Vec2(0);
    const eng::Color c = hasColors ? mesh.colors[i] : eng::Colors::White;
    vertices[i] = {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, t.x, t.y, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
  }
  std::vector<uint32_t> indices;
  ranges.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& tris = mesh.GetTriangles(s);
    Range r{uint32_t(indices.size()), 0};
    // Indices past the vertex array would read outside the buffer: drop those triangles.
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      if (tris[t] >= n || tris[t + 1] >= n || tris[t + 2] >= n) continue;
      indices.insert(indices.end(), {tris[t], tris[t + 1], tris[t + 2]});
    }
    r.count = uint32_t(indices.size()) - r.first;
    // Pushed even when the count is 0, so that positions in ranges keep matching sub-mesh numbers.
    ranges.push_back(r);
  }
  buffers.Fill(vertices.data(), vertices.size() * sizeof(Vertex), indices.data(), indices.size() * sizeof(uint32_t),
               dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW);
  // Unbound so that a later element buffer binding does not alter this vertex array.
  gl::BindVertexArray(0);
  const eng::Vec3 lo = mesh.BoundsMin(), hi = mesh.BoundsMax();
  center = (lo + hi) * 0.5f;
  // Half the box's diagonal: a 2 x 4 x 4 box has a diagonal of 6, so the radius is 3.
  radius = glm::length(hi - lo) * 0.5f;
}

void GpuMesh::DrawSubMesh(int subMesh) const {
  if (subMesh < 0 || subMesh >= int(ranges.size()) || ranges[size_t(subMesh)].count == 0) return;
  const Range& r = ranges[size_t(subMesh)];
  // The offset is in bytes: a range that starts at index 6 begins at byte 24.
  gl::DrawElements(GL_TRIANGLES, GLsizei(r.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(uintptr_t(r.first) * sizeof(uint32_t)));
}

}  // namespace app
