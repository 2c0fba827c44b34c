#pragma once
#include <array>

#include "engine/render/Mesh.h"

namespace kit {

/// The two halves of a mesh cut by a plane, in the mesh's own space.
struct SliceResult {
  /// [0] the part on the side opposite the normal, [1] the part on the normal's side;
  /// null when that side holds no triangle.
  std::array<eng::MeshPtr, 2> pieces;
  /// Whether the plane crossed the mesh (both pieces then exist).
  bool crossed() const { return pieces[0] && pieces[1]; }
};

/// Cuts the mesh by the plane through point with the unit normal (both in the mesh's
/// space). Each piece keeps the source's sub-meshes (emptied ones included), normals
/// and texture coordinates; with cap, every closed outline of the section, holes
/// included, is filled in one more sub-mesh behind them, facing out of its piece.
/// Pure function of its arguments: safe on worker threads.
SliceResult SliceMesh(const eng::Mesh& mesh, eng::Vec3 point, eng::Vec3 normal, bool cap);

}  // namespace kit
