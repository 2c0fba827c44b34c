#pragma once
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

/// Holds the mesh that a mesh renderer (or mesh collider) on the same object uses.
class MeshFilter final : public Component {
 public:
  MeshFilter() = default;
  explicit MeshFilter(MeshPtr mesh) : sharedMesh(std::move(mesh)) {}
  MeshPtr sharedMesh;
};

}  // namespace eng
