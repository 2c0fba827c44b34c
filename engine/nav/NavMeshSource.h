#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

/// Marks static geometry for the navigation mesh: a box or a mesh, taken with
/// the object's world pose and scale when the mesh is built (scene load or
/// NavMeshSystem::Build). Later moves of the object do not change the mesh.
/// A box is solid (nothing inside it can be walked); a mesh counts by its
/// surfaces, so a room modelled as one mesh keeps its floor.
class NavMeshSource final : public Component {
 public:
  enum class Shape { Box, Mesh };

  Shape shape = Shape::Box;
  Vec3 center{0, 0, 0};  ///< box centre in the object's space
  Vec3 size{1, 1, 1};    ///< box size in the object's space
  MeshPtr mesh;          ///< the geometry when shape is Mesh (all sub-meshes)
  /// True: its surfaces can be walked where slope and climb allow; false: it only blocks.
  bool walkable = true;

  /// Makes this a box source; returns this for chaining in scene builders.
  NavMeshSource* SetBox(Vec3 boxCenter, Vec3 boxSize, bool isWalkable);
  /// Makes this a mesh source; returns this for chaining in scene builders.
  NavMeshSource* SetMesh(MeshPtr geometry, bool isWalkable);

  /// World-space corners of the box (corner i takes +x from bit 0, +y from bit 1, +z from bit 2).
  std::array<Vec3, 8> WorldCorners() const;
  /// World-space triangles of the mesh, three corners each, keeping their
  /// facing under a mirroring scale; empty for a box. Indices out of range are
  /// logged and skipped.
  std::vector<Vec3> WorldTriangles() const;
};

}  // namespace eng
