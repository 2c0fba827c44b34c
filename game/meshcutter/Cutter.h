#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"

/// Slices one object's mesh in two along a world plane: the half on the side
/// opposite the cut normal stays on the object, the other half goes to a new
/// object "<name> - Lower Part". Crossed triangles are split and both halves capped.
class Cutter : public eng::Component {
 public:
  /// One triangle on its way into a half, in the object's space.
  struct MeshTriangle {
    std::array<eng::Vec3, 3> Vertices{};
    std::array<eng::Vec3, 3> Normals{};
    std::array<eng::Vec2, 3> UVs{};
    int SubmeshIndex = 0;
  };

  /// One half under construction: three unshared vertices per triangle.
  struct GeneratedMesh {
    std::vector<eng::Vec3> vertices;
    std::vector<eng::Vec3> normals;
    std::vector<eng::Vec2> uvs;
    std::vector<std::vector<uint32_t>> submeshIndices;

    void AddTriangle(const MeshTriangle& triangle);
    eng::MeshPtr GetGeneratedMesh() const;
  };

  /// A plane in the object's space: side value s(v) = normal . v + distance; s > 0 is left.
  struct Plane {
    eng::Vec3 normal{0, 0, 0};
    float distance = 0;
    bool GetSide(eng::Vec3 v) const { return glm::dot(normal, v) + distance > 0; }
  };

  static inline bool isBusy = false;
  static inline eng::MeshPtr originalMesh;

  /// Slices the object by the plane through contactPoint with cutNormal (world space).
  /// Refused while a cut runs, and (logged) when the object lacks what a cut needs.
  static void Cut(eng::SceneObject* _originalGameObject, eng::Vec3 contactPoint, eng::Vec3 cutNormal);
  static void SeparateMeshes(GeneratedMesh& leftMesh, GeneratedMesh& rightMesh, const Plane& plane,
                             std::vector<eng::Vec3>& addedVertices);
  static MeshTriangle GetTriangle(int _triangleIndexA, int _triangleIndexB, int _triangleIndexC, int _submeshIndex);
  static void CutTriangle(const Plane& plane, const MeshTriangle& triangle, bool triangleALeftSide,
                          bool triangleBLeftSide, bool triangleCLeftSide, GeneratedMesh& leftMesh,
                          GeneratedMesh& rightMesh, std::vector<eng::Vec3>& addedVertices);
  static void FlipTriangle(MeshTriangle& triangle);
  static void FillCut(const std::vector<eng::Vec3>& addedVertices, const Plane& plane, GeneratedMesh& leftMesh,
                      GeneratedMesh& rightMesh);
  static void EvaluatePairs(const std::vector<eng::Vec3>& addedVertices, std::vector<eng::Vec3>& vertices,
                            std::vector<eng::Vec3>& polygon);
  static void Fill(const std::vector<eng::Vec3>& vertices, const Plane& plane, GeneratedMesh& leftMesh,
                   GeneratedMesh& rightMesh);

 private:
  /// Whether the object has a mesh with a normal and uv per vertex, and a skinned
  /// renderer with a material; logs what is missing.
  static bool CanCut(const eng::SceneObject& object);
};
