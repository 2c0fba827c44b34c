/*
 * Cuts one mesh in two and turns the halves into two scene objects. Cut moves the plane into the
 * object's space, CanCut picks the mesh, and SeparateMeshes deals its triangles out to a left and
 * a right half, splitting the crossed ones. Each split records a segment of the cut's edge in
 * addedVertices; FillCut joins these into outlines and caps them, so it has to run second. The
 * source mesh and the busy flag are static and shared by all cuts, which is why a second cut is
 * refused while one runs.
 */
#include "game/meshcutter/Cutter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "kits/meshcut/CutterBase.h"

namespace {

using eng::Vec2;
using eng::Vec3;

/// How fast the halves of a released object part, metres per second.
constexpr float kPartingSpeed = 0.9f;

/// Squared distance under which two corners count as one (1e-5 apart).
constexpr float kNear2 = 9.9999994e-11f;

bool Near(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < kNear2; }

bool Visited(const std::vector<Vec3>& vertices, Vec3 p) {
  return std::find(vertices.begin(), vertices.end(), p) != vertices.end();
}

/// Clears the busy flag on every way out of a cut.
struct BusyScope {
  BusyScope() { Cutter::isBusy = true; }
  ~BusyScope() { Cutter::isBusy = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

/// A corner of a triangle being split: position, normal and texture coordinate.
struct Corner {
  Vec3 position, normal;
  Vec2 uv;
};

/// Where the plane crosses the edge from l to r, with the normal and uv interpolated.
Corner Crossing(const Cutter::Plane& plane, const Corner& l, const Corner& r) {
  const Vec3 dir = eng::Normalize(r.position - l.position);
  const float v = glm::dot(dir, plane.normal);
  // e is the distance from l to the plane along the edge, and t turns it into a fraction of the
  // edge. With normal (0, 1, 0) and distance -1, an edge from y = 3 to y = -1 has v = -1, e = (-3
  // + 1) / -1 = 2 and t = 2 / 4 = 0.5, so it crosses at y = 1. An edge parallel to the plane
  // yields its start.
  const float e = std::abs(v) < 1.1210388e-44f ? 0 : (-glm::dot(l.position, plane.normal) - plane.distance) / v;
  float t = e / glm::length(r.position - l.position);
  // A zero-length edge gives 0 / 0: its crossing is its start.
  if (std::isnan(t)) t = 0;
  t = eng::Clamp01(t);
  return {l.position + (r.position - l.position) * t, l.normal + (r.normal - l.normal) * t, l.uv + (r.uv - l.uv) * t};
}

std::vector<eng::MaterialPtr> Slots(const eng::Mesh& mesh, const eng::MaterialPtr& material) {
  return std::vector<eng::MaterialPtr>(size_t(mesh.subMeshCount()), material);
}

}  // namespace

// Appends each corner as a new vertex, so one index serves positions, normals and uvs alike.
// Sub-mesh lists are created up to the one needed: index 2 on an empty half makes lists 0, 1 and
// 2.
void Cutter::GeneratedMesh::AddTriangle(const MeshTriangle& triangle) {
  uint32_t indices[3];
  for (int i = 0; i < 3; ++i) {
    indices[i] = uint32_t(vertices.size());
    vertices.push_back(triangle.Vertices[size_t(i)]);
    normals.push_back(triangle.Normals[size_t(i)]);
    uvs.push_back(triangle.UVs[size_t(i)]);
  }
  while (int(submeshIndices.size()) <= triangle.SubmeshIndex) submeshIndices.emplace_back();
  submeshIndices[size_t(triangle.SubmeshIndex)].insert(submeshIndices[size_t(triangle.SubmeshIndex)].end(),
                                                       {indices[0], indices[1], indices[2]});
}

eng::MeshPtr Cutter::GeneratedMesh::GetGeneratedMesh() const {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->vertices = vertices;
  mesh->normals = normals;
  mesh->uv = uvs;
  mesh->SetSubMeshCount(int(submeshIndices.size()));
  for (size_t k = 0; k < submeshIndices.size(); ++k) mesh->SetTriangles(submeshIndices[k], int(k));
  return mesh;
}

// Besides checking, this sets originalMesh, which SeparateMeshes, GetTriangle and Fill read, so it
// has to succeed before they run.
bool Cutter::CanCut(const eng::SceneObject& object) {
  auto* filter = object.GetComponent<eng::MeshFilter>();
  originalMesh = filter ? filter->sharedMesh : nullptr;
  if (!originalMesh) {
    eng::Log::Error("Need mesh to cut");
    return false;
  }
  // GetTriangle reads all three lists with the same index, so they must be equally long.
  const size_t n = originalMesh->vertices.size();
  if (originalMesh->normals.size() != n || originalMesh->uv.size() != n) {
    eng::Log::Error("Cutter::Cut: need a normal and a texture coordinate per vertex, " + object.name);
    return false;
  }
  auto* renderer = object.GetComponent<eng::SkinnedMeshRenderer>();
  if (!renderer) {
    eng::Log::Error("Cutter::Cut: need a skinned mesh renderer, " + object.name);
    return false;
  }
  if (!renderer->material()) {
    eng::Log::Error("Cutter::Cut: need a material, " + object.name);
    return false;
  }
  return true;
}

void Cutter::Cut(eng::SceneObject* _originalGameObject, Vec3 contactPoint, Vec3 cutNormal) {
  if (isBusy || !_originalGameObject || !_originalGameObject->IsAlive()) return;
  // Created after the busy test, so a refused call does not clear the flag of the running cut.
  BusyScope busy;
  eng::SceneObject& source = *_originalGameObject;
  eng::Transform& from = *source.transform();

  Plane plane;
  // The minus sign makes the side opposite cutNormal the left one. The distance gives the contact
  // point side value 0: with local normal (0, -1, 0) and contact at y = 2 it is 2, so a vertex at
  // y = 1 gets -1 + 2 = 1 and is left.
  plane.normal = eng::Normalize(glm::inverse(from.rotation()) * -cutNormal);
  plane.distance = -glm::dot(plane.normal, from.InverseTransformPoint(contactPoint));
  // Everything the cut needs is checked before the object changes.
  if (!CanCut(source)) return;

  std::vector<Vec3> addedVertices;
  GeneratedMesh leftMesh, rightMesh;
  SeparateMeshes(leftMesh, rightMesh, plane, addedVertices);
  FillCut(addedVertices, plane, leftMesh, rightMesh);
  const eng::MeshPtr left = leftMesh.GetGeneratedMesh();
  const eng::MeshPtr right = rightMesh.GetGeneratedMesh();

  // The old colliders have the uncut shape. They go before the new one is added, or this loop
  // would destroy that one too.
  for (eng::Collider* collider : source.GetComponents<eng::Collider>()) eng::Destroy(collider);
  source.GetComponent<eng::MeshFilter>()->sharedMesh = left;
  source.AddComponent<eng::MeshCollider>(left, true);
  auto* renderer = source.GetComponent<eng::SkinnedMeshRenderer>();
  const eng::MaterialPtr material = renderer->material();
  renderer->materials = Slots(*left, material);
  // The skinned renderer draws its own mesh, not the filter's.
  renderer->sharedMesh = left;

  eng::SceneObject* lower = eng::CreateObject(source.name + " - Lower Part");
  lower->transform()->SetPositionAndRotation(from.position(), from.rotation());
  lower->transform()->SetLocalScale(from.localScale());
  auto* lowerRenderer = lower->AddComponent<eng::SkinnedMeshRenderer>();
  lowerRenderer->materials = Slots(*right, material);
  lowerRenderer->sharedMesh = right;
  lower->AddComponent<eng::MeshFilter>(right);
  lower->AddComponent<eng::MeshCollider>(right);
  for (auto* collider : lower->GetComponents<eng::MeshCollider>()) collider->SetConvex(true);
  lower->layer = eng::Layers::NameToLayer("Water");

  // A held object is let go, and its halves part: each flies off its side of the cut.
  if (auto* body = source.GetComponent<eng::Rigidbody>()) {
    body->SetKinematic(false);
    auto* lowerBody = lower->AddComponent<eng::Rigidbody>();
    lowerBody->SetMass(body->mass());
    lowerBody->SetUseGravity(body->useGravity());
    // The source keeps the left half, so it parts against cutNormal and the new object along it.
    // With cutNormal up, the new object is the upper half.
    body->SetVelocity(kit::CutterBase::PartingDirection(-cutNormal) * kPartingSpeed);
    lowerBody->SetVelocity(kit::CutterBase::PartingDirection(cutNormal) * kPartingSpeed);
  }
}

void Cutter::SeparateMeshes(GeneratedMesh& leftMesh, GeneratedMesh& rightMesh, const Plane& plane,
                            std::vector<Vec3>& addedVertices) {
  const eng::Mesh& mesh = *originalMesh;
  const auto count = uint32_t(mesh.vertices.size());
  for (int k = 0; k < mesh.subMeshCount(); ++k) {
    const auto& tris = mesh.GetTriangles(k);
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      // A triangle with an index outside the vertex list is skipped, because GetTriangle does not
      // check.
      if (tris[i] >= count || tris[i + 1] >= count || tris[i + 2] >= count) continue;
      MeshTriangle triangle = GetTriangle(int(tris[i]), int(tris[i + 1]), int(tris[i + 2]), k);
      // A corner exactly on the plane has side value 0 and counts as right.
      const bool a = plane.GetSide(triangle.Vertices[0]), b = plane.GetSide(triangle.Vertices[1]),
                 c = plane.GetSide(triangle.Vertices[2]);
      if (a && b && c) {
        leftMesh.AddTriangle(triangle);
      } else if (!a && !b && !c) {
        rightMesh.AddTriangle(triangle);
      } else {
        CutTriangle(plane, triangle, a, b, c, leftMesh, rightMesh, addedVertices);
      }
    }
  }
}

Cutter::MeshTriangle Cutter::GetTriangle(int _triangleIndexA, int _triangleIndexB, int _triangleIndexC,
                                         int _submeshIndex) {
  const eng::Mesh& mesh = *originalMesh;
  MeshTriangle triangle;
  const int corners[3] = {_triangleIndexA, _triangleIndexB, _triangleIndexC};
  for (size_t i = 0; i < 3; ++i) {
    const auto v = size_t(corners[i]);
    triangle.Vertices[i] = mesh.vertices[v];
    triangle.Normals[i] = mesh.normals[v];
    triangle.UVs[i] = mesh.uv[v];
  }
  triangle.SubmeshIndex = _submeshIndex;
  return triangle;
}

void Cutter::CutTriangle(const Plane& plane, const MeshTriangle& triangle, bool triangleALeftSide,
                         bool triangleBLeftSide, bool triangleCLeftSide, GeneratedMesh& leftMesh,
                         GeneratedMesh& rightMesh, std::vector<Vec3>& addedVertices) {
  const bool leftSide[3] = {triangleALeftSide, triangleBLeftSide, triangleCLeftSide};
  // Both lists get at least one corner, since SeparateMeshes only sends triangles with corners on
  // both sides; lefts[0] and rights[0] rely on that.
  std::vector<Corner> lefts, rights;
  for (size_t i = 0; i < 3; ++i) {
    (leftSide[i] ? lefts : rights).push_back({triangle.Vertices[i], triangle.Normals[i], triangle.UVs[i]});
  }
  // A side with one corner uses it twice.
  const Corner l0 = lefts[0], l1 = lefts.size() > 1 ? lefts[1] : lefts[0];
  const Corner r0 = rights[0], r1 = rights.size() > 1 ? rights[1] : rights[0];
  const Corner x1 = Crossing(plane, l0, r0);
  // The two crossings go in one after the other, so entries 0 and 1, 2 and 3 and so on each form a
  // segment. EvaluatePairs steps by two on that basis.
  addedVertices.push_back(x1.position);
  const Corner x2 = Crossing(plane, l1, r1);
  addedVertices.push_back(x2.position);

  // Two triangles per side cover the side with two corners. With two left corners, l0 x1 x2 and l0
  // l1 x2 fill the left, r0 x1 x2 the right, and r0 r1 x2 is dropped below because r0 equals r1.
  const struct {
    Corner a, b, c;
    bool left;
  } candidates[] = {{l0, x1, x2, true}, {l0, l1, x2, true}, {r0, x1, x2, false}, {r0, r1, x2, false}};
  for (const auto& candidate : candidates) {
    if (Near(candidate.a.position, candidate.b.position) || Near(candidate.a.position, candidate.c.position)) continue;
    MeshTriangle t;
    t.Vertices = {candidate.a.position, candidate.b.position, candidate.c.position};
    t.Normals = {candidate.a.normal, candidate.b.normal, candidate.c.normal};
    t.UVs = {candidate.a.uv, candidate.b.uv, candidate.c.uv};
    t.SubmeshIndex = triangle.SubmeshIndex;
    // Sorting the corners by side loses their original order, so the winding is checked against
    // the first corner's normal and reversed if it faces away.
    const Vec3 face = glm::cross(t.Vertices[1] - t.Vertices[0], t.Vertices[2] - t.Vertices[0]);
    if (glm::dot(face, t.Normals[0]) < 0) FlipTriangle(t);
    (candidate.left ? leftMesh : rightMesh).AddTriangle(t);
  }
}

void Cutter::FlipTriangle(MeshTriangle& triangle) {
  std::swap(triangle.Vertices[0], triangle.Vertices[2]);
  std::swap(triangle.Normals[0], triangle.Normals[2]);
  std::swap(triangle.UVs[0], triangle.UVs[2]);
}

void Cutter::FillCut(const std::vector<Vec3>& addedVertices, const Plane& plane, GeneratedMesh& leftMesh,
                     GeneratedMesh& rightMesh) {
  // vertices remembers the points used by all outlines so far, while polygon holds only the
  // current one.
  std::vector<Vec3> vertices, polygon;
  // Every entry in turn may start an outline with the entry after it, even the second point
  // of a segment; an unvisited last entry has no entry after it and starts none.
  for (size_t i = 0; i + 1 < addedVertices.size(); ++i) {
    if (Visited(vertices, addedVertices[i])) continue;
    polygon.clear();
    for (size_t k : {i, i + 1}) {
      polygon.push_back(addedVertices[k]);
      vertices.push_back(addedVertices[k]);
    }
    EvaluatePairs(addedVertices, vertices, polygon);
    Fill(polygon, plane, leftMesh, rightMesh);
  }
}

// Lengthens the outline by finding a segment that touches its last point and appending the other
// end, until a whole pass adds nothing. From segments AB, BC, CA and a polygon A, B it appends C,
// then stops because A is already visited. Each extension marks another point, so the loop ends.
void Cutter::EvaluatePairs(const std::vector<Vec3>& addedVertices, std::vector<Vec3>& vertices,
                           std::vector<Vec3>& polygon) {
  bool extended = true;
  while (extended) {
    extended = false;
    for (size_t j = 0; j + 1 < addedVertices.size(); j += 2) {
      const Vec3 a = addedVertices[j], b = addedVertices[j + 1], last = polygon.back();
      if (Near(a, last) && !Visited(vertices, b)) {
        polygon.push_back(b);
        vertices.push_back(b);
        extended = true;
      } else if (Near(b, last) && !Visited(vertices, a)) {
        polygon.push_back(a);
        vertices.push_back(a);
        extended = true;
      }
    }
  }
}

void Cutter::Fill(const std::vector<Vec3>& vertices, const Plane& plane, GeneratedMesh& leftMesh,
                  GeneratedMesh& rightMesh) {
  if (vertices.empty()) return;
  Vec3 centre(0);
  for (Vec3 v : vertices) centre += v;
  centre /= float(vertices.size());
  // The cap's index lies past the surface's sub-meshes, so its triangles stay in a list of their
  // own.
  const int capSubMesh = originalMesh->subMeshCount() + 1;
  for (size_t i = 0; i < vertices.size(); ++i) {
    // The modulo closes the outline: with four points, the last one pairs with point 0.
    const Vec3 p = vertices[i], q = vertices[(i + 1) % vertices.size()];
    const Vec3 face = glm::cross(q - p, centre - p);
    for (float side : {-1.0f, 1.0f}) {
      // The left half lies on the positive side of the plane, so its cap faces along the negative
      // normal, outwards; the right half's cap faces the other way.
      const Vec3 n = plane.normal * side;
      MeshTriangle t;
      t.Vertices = {p, q, centre};
      t.Normals = {n, n, n};
      t.UVs = {Vec2(0.5f), Vec2(0.5f), Vec2(0.5f)};
      t.SubmeshIndex = capSubMesh;
      if (glm::dot(face, n) < 0) FlipTriangle(t);
      (side < 0 ? leftMesh : rightMesh).AddTriangle(t);
    }
  }
}
