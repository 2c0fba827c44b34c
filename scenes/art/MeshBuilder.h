#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

// Generated meshes: one builder that every scene's art goes through.
namespace scenes::art {

/// Where a part goes: moved to at, turned by Euler angles in degrees (Z, then X, then Y), then scaled.
eng::Mat4 Place(eng::Vec3 at, eng::Vec3 euler = {0, 0, 0}, eng::Vec3 scale = {1, 1, 1});

/// Gathers parts into one mesh: each part moved by a transform and painted with a vertex
/// colour (times the part's own vertex colours), into one of several sub-meshes (one per
/// material). The built mesh always has normals, uv and colours.
class MeshBuilder {
 public:
  /// Appends part, moved by transform (normals too; a mirroring transform keeps the faces outward),
  /// with every vertex painted color, to sub-mesh subMesh (0 or more). A part without normals gets
  /// smooth ones, one without uv gets (0, 0).
  MeshBuilder& Add(const eng::Mesh& part, const eng::Mat4& transform = eng::Mat4(1),
                   eng::Color color = eng::Colors::White, int subMesh = 0);
  /// The same for a shared mesh; a null one adds nothing.
  MeshBuilder& Add(const eng::MeshPtr& part, const eng::Mat4& transform = eng::Mat4(1),
                   eng::Color color = eng::Colors::White, int subMesh = 0);
  /// A new mesh of everything added so far, with at least subMeshes sub-meshes (empty ones
  /// included, so materials line up with sub-mesh numbers); the builder stays as it is.
  eng::MeshPtr Build(std::string name, int subMeshes = 1) const;
  int vertexCount() const { return int(mesh.vertices.size()); }
  /// Triangles over every sub-mesh.
  int triangleCount() const;
  bool Empty() const { return mesh.vertices.empty(); }

 private:
  eng::Mesh mesh;
  std::vector<std::vector<uint32_t>> triangles;
};

/// Replaces the mesh's uv with a box projection in metres times perMetre: each vertex takes the
/// two coordinates across its normal's main axis, so textures keep one scale over walls, floors
/// and boxes of any size.
void ProjectUv(eng::Mesh& mesh, float perMetre, eng::Vec2 offset = {0, 0});

}  // namespace scenes::art
