#pragma once
#include <cstdint>
#include <vector>

#include "app/gl/VertexArray.h"
#include "engine/core/MathUtil.h"

namespace eng {
class Mesh;
}

namespace app {

/// One eng::Mesh in GPU buffers: interleaved position, normal, uv and colour (RGBA8), and one
/// index range per sub-mesh.
class GpuMesh {
 public:
  /// Copies the mesh's vertices and triangles into the buffers (missing
  /// normals read as up, missing uvs as zero, missing colours as white). dynamic: the data changes every frame.
  void Upload(const eng::Mesh& mesh, bool dynamic);
  void Bind() const { buffers.Bind(); }
  /// Draws one sub-mesh; the vertex array must be bound.
  void DrawSubMesh(int subMesh) const;
  int SubMeshCount() const { return int(ranges.size()); }
  /// Bounding sphere of the vertices, in mesh space.
  eng::Vec3 BoundsCenter() const { return center; }
  float BoundsRadius() const { return radius; }

 private:
  struct Range {
    uint32_t first = 0;  ///< first index in the index buffer
    uint32_t count = 0;
  };
  VertexArray buffers;
  std::vector<Range> ranges;
  eng::Vec3 center{0};
  float radius = 0;
};

}  // namespace app
