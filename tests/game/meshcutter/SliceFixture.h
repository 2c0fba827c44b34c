#pragma once
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/game/GameplayTest.h"

namespace test {

/// A world with objects the plane slicer can cut: a mesh filter and a skinned
/// renderer with one material, on the same mesh.
class SliceTest : public GameplayTest {
 protected:
  eng::SceneObject* Sliceable(const std::string& name, eng::Vec3 position,
                              eng::MeshPtr mesh = eng::MeshFactory::Box()) {
    auto* o = Object(name, position);
    o->AddComponent<eng::MeshFilter>(mesh);
    auto* renderer = o->AddComponent<eng::SkinnedMeshRenderer>();
    renderer->sharedMesh = mesh;
    renderer->SetMaterial(material);
    return o;
  }
  static const eng::Mesh& MeshOf(const eng::SceneObject* o) { return *o->GetComponent<eng::MeshFilter>()->sharedMesh; }
  static size_t Triangles(const eng::Mesh& m, int subMesh) { return m.GetTriangles(subMesh).size() / 3; }
  eng::MaterialPtr material = std::make_shared<eng::Material>();
};

}  // namespace test
