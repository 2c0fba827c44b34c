#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

/// Draws the mesh of the MeshFilter on its object with its transform.
class MeshRenderer final : public Renderer {
 public:
  /// The mesh filter's shared mesh, null without a filter or mesh.
  MeshPtr mesh() const;
  /// The mesh bounds through the object's transform; a zero box at the position without a mesh.
  Bounds bounds() const override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
