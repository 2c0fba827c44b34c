#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"

namespace eng {

/// Up to four bone influences of one vertex; unused slots have weight 0.
struct BoneWeight {
  std::array<int, 4> boneIndex{0, 0, 0, 0};
  std::array<float, 4> weight{0, 0, 0, 0};
};

/// Editable triangle mesh: vertex streams and one triangle list (32-bit
/// indices) per sub-mesh. Shared by renderers, colliders and the mesh cutter
/// through std::shared_ptr<Mesh>. A triangle (a, b, c) faces the side that
/// (b - a) x (c - a) points to: clockwise as seen from the front in our left-handed frame.
class Mesh {
 public:
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;  ///< empty or one per vertex
  std::vector<Vec2> uv;       ///< empty or one per vertex
  /// Empty or one per vertex; multiplies the material colour (generated art paints its parts this way).
  std::vector<Color> colors;
  /// Skinning data: empty or one per vertex, bone indices into the skinned renderer's bones.
  std::vector<BoneWeight> boneWeights;
  /// Per bone: bone.WorldToLocal() * renderer.LocalToWorld() at bind time.
  std::vector<Mat4> bindPoses;

  int subMeshCount() const { return int(subMeshes.size()); }
  void SetSubMeshCount(int n) { subMeshes.resize(size_t(n < 0 ? 0 : n)); }
  const std::vector<uint32_t>& GetTriangles(int subMesh) const { return subMeshes.at(size_t(subMesh)); }
  void SetTriangles(std::vector<uint32_t> triangles, int subMesh);
  /// Every sub-mesh's triangles, in order.
  std::vector<uint32_t> AllTriangles() const;
  /// Smooth per-vertex normals from the triangles.
  void RecalculateNormals();
  /// Axis-aligned bounds of the vertices (zero box when empty).
  Vec3 BoundsMin() const;
  Vec3 BoundsMax() const;
  bool Empty() const { return vertices.empty(); }

 private:
  std::vector<std::vector<uint32_t>> subMeshes{{}};
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace eng
