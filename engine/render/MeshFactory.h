#pragma once
#include <vector>

#include "engine/render/Mesh.h"

namespace eng {

/// A mesh and where it goes, for MeshFactory::Combine.
struct CombinePart {
  MeshPtr mesh;
  Mat4 transform{1.0f};
};

/// Procedural meshes for scene builders, centred on the origin, with outward
/// normals, uv and one sub-mesh, wound as Mesh describes.
class MeshFactory {
 public:
  /// Box of the given size; each face has its own four vertices and the full uv square.
  static MeshPtr Box(Vec3 size = {1, 1, 1});
  /// Flat rectangle in the XZ plane facing +Y (width along X, length along Z).
  static MeshPtr Plane(Vec2 size = {10, 10});
  /// Flat rectangle in the XY plane facing -Z (towards a camera looking along +Z).
  static MeshPtr Quad(Vec2 size = {1, 1});
  /// Cylinder along Y with caps: radius, total height, sides around.
  static MeshPtr Cylinder(float radius = 0.5f, float height = 2, int sides = 16);
  /// UV sphere: rings from pole to pole, sides around.
  static MeshPtr Sphere(float radius = 0.5f, int rings = 8, int sides = 12);
  /// Ring around Y: radius to the tube's middle, tube radius, rings round the tube, sides around Y.
  static MeshPtr Torus(float radius = 0.5f, float tube = 0.2f, int rings = 8, int sides = 16);
  /// Capsule along Y: total height (at least 2 * radius), hemispheres of rings/2 rings each.
  static MeshPtr Capsule(float radius = 0.5f, float height = 2, int rings = 8, int sides = 12);
  /// One mesh of all parts, each moved by its transform (normals too). mergeSubMeshes:
  /// all triangles in one sub-mesh; otherwise each part's sub-meshes follow the
  /// previous part's, so materials can be assigned per part. Missing meshes are skipped.
  static MeshPtr Combine(const std::vector<CombinePart>& parts, bool mergeSubMeshes);
};

}  // namespace eng
