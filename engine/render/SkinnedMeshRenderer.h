#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

/// Draws a mesh deformed by bone transforms. The mesh carries per-vertex bone
/// weights (indices into bones) and one bind pose per bone. A mesh without
/// weights, or a renderer without bones, is drawn rigidly with the object's transform.
class SkinnedMeshRenderer final : public Renderer {
 public:
  MeshPtr sharedMesh;
  std::vector<Ref<Transform>> bones;
  /// The bone the bounds follow (informational; bounds come from the skinned vertices).
  Ref<Transform> rootBone;

  /// World positions of the deformed vertices in the current bone poses. A bone
  /// that is missing, or without a bind pose, drops out of the vertex's weights.
  std::vector<Vec3> SkinnedWorldVertices() const;
  /// Writes the deformed mesh into out, in the renderer's space WITHOUT its scale:
  /// vertex = inverse(translation * rotation of this object) * skinned world vertex.
  /// So a new object at this object's world position and rotation with scale 1
  /// shows the posed shape where it is drawn now, whatever this object's scale.
  /// Normals follow; uv and sub-meshes are copied; out gets no skinning data.
  void BakeMesh(Mesh& out) const;
  Bounds bounds() const override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// World matrix of each vertex (blend of bone * bind pose, or the object's matrix).
  std::vector<Mat4> VertexMatrices() const;
};

}  // namespace eng
