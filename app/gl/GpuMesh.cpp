#include "app/gl/GpuMesh.h"

#include <utility>

#include "engine/render/Mesh.h"

namespace app {

namespace {
struct Vertex {
  float px, py, pz, nx, ny, nz, u, v;
};
}  // namespace

GpuMesh::~GpuMesh() { Release(); }

GpuMesh::GpuMesh(GpuMesh&& other) noexcept { *this = std::move(other); }

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
  if (this != &other) {
    Release();
    center = other.center;
    radius = other.radius;
    vao = std::exchange(other.vao, 0);
    vbo = std::exchange(other.vbo, 0);
    ibo = std::exchange(other.ibo, 0);
    ranges = std::move(other.ranges);
    vertexCount = other.vertexCount;
    indexCount = other.indexCount;
  }
  return *this;
}

void GpuMesh::Release() {
  if (vao) gl::DeleteVertexArrays(1, &vao);
  if (vbo) gl::DeleteBuffers(1, &vbo);
  if (ibo) gl::DeleteBuffers(1, &ibo);
  vao = vbo = ibo = 0;
}

void GpuMesh::Upload(const eng::Mesh& mesh, bool dynamic) {
  if (!vao) {
    gl::GenVertexArrays(1, &vao);
    gl::GenBuffers(1, &vbo);
    gl::GenBuffers(1, &ibo);
    gl::BindVertexArray(vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    gl::EnableVertexAttribArray(0);
    gl::EnableVertexAttribArray(1);
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(12));
    gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(24));
  } else {
    gl::BindVertexArray(vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo);
  }
  const size_t n = mesh.vertices.size();
  const bool hasNormals = mesh.normals.size() == n;
  const bool hasUv = mesh.uv.size() == n;
  std::vector<Vertex> vertices(n);
  for (size_t i = 0; i < n; ++i) {
    const eng::Vec3 p = mesh.vertices[i];
    const eng::Vec3 nrm = hasNormals ? mesh.normals[i] : eng::Vec3(0, 1, 0);
    const eng::Vec2 t = hasUv ? mesh.uv[i] : eng::Vec2(0);
    vertices[i] = {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, t.x, t.y};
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
    ranges.push_back(r);
  }
  const GLenum usage = dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  gl::BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), usage);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), usage);
  vertexCount = n;
  indexCount = indices.size();
  const eng::Vec3 lo = mesh.BoundsMin(), hi = mesh.BoundsMax();
  center = (lo + hi) * 0.5f;
  radius = glm::length(hi - lo) * 0.5f;
  gl::BindVertexArray(0);
}

void GpuMesh::DrawSubMesh(int subMesh) const {
  if (subMesh < 0 || subMesh >= int(ranges.size()) || ranges[size_t(subMesh)].count == 0) return;
  const Range& r = ranges[size_t(subMesh)];
  gl::DrawElements(GL_TRIANGLES, GLsizei(r.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(uintptr_t(r.first) * sizeof(uint32_t)));
}

}  // namespace app
