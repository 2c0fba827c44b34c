#pragma once
#include <cstdint>
#include <vector>

#include "app/gl/GlApi.h"
#include "engine/core/MathUtil.h"

namespace eng {
class Mesh;
}

namespace app {

/// One eng::Mesh in GPU buffers: interleaved position, normal and uv, and one
/// index range per sub-mesh. Moves, never copies (it owns GL names).
class GpuMesh {
 public:
  struct Range {
    uint32_t first = 0;  ///< first index in the index buffer
    uint32_t count = 0;
  };
  GpuMesh() = default;
  ~GpuMesh();
  GpuMesh(GpuMesh&& other) noexcept;
  GpuMesh& operator=(GpuMesh&& other) noexcept;
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  /// Copies the mesh's vertices and triangles into the buffers (missing
  /// normals read as up, missing uvs as zero). dynamic: the data changes every frame.
  void Upload(const eng::Mesh& mesh, bool dynamic);
  void Bind() const { gl::BindVertexArray(vao); }
  /// Draws one sub-mesh; the vertex array must be bound.
  void DrawSubMesh(int subMesh) const;
  int SubMeshCount() const { return int(ranges.size()); }
  size_t VertexCount() const { return vertexCount; }
  size_t IndexCount() const { return indexCount; }
  /// Bounding sphere of the vertices, in mesh space.
  eng::Vec3 BoundsCenter() const { return center; }
  float BoundsRadius() const { return radius; }

 private:
  void Release();
  GLuint vao = 0, vbo = 0, ibo = 0;
  std::vector<Range> ranges;
  size_t vertexCount = 0, indexCount = 0;
  eng::Vec3 center{0};
  float radius = 0;
};

}  // namespace app
