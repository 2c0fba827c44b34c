#include "game/barbershop/SkinnedToMeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/barbershop/Hair.h"

namespace {

/// Re-expresses a mesh baked in `from` space in `to` space (positions and normals).
void Rebase(eng::Mesh& mesh, const eng::Mat4& from, const eng::Mat4& to) {
  eng::Mat4 m = glm::inverse(to) * from;
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
  for (auto& v : mesh.vertices) v = eng::Vec3(m * eng::Vec4(v, 1));
  for (auto& n : mesh.normals) n = eng::Normalize(normalMatrix * n);
}

}  // namespace

void SkinnedToMeshRenderer::OnStart() { ConvertAll(); }

void SkinnedToMeshRenderer::ConvertAll() {
  if (skinnedMeshRenderer.empty()) return;
  SetTotalQuantity(int(skinnedMeshRenderer.size()));
  for (const auto& entry : skinnedMeshRenderer) Convert(std::make_shared<eng::Mesh>(), entry.Get());
  if (Vesk::RequireRef(*this, parent, "SkinnedToMeshRenderer::ConvertAll", "parent")) {
    transform()->SetParent(parent.Get(), true);
  }
}

void SkinnedToMeshRenderer::SetTotalQuantity(int _total) {
  if (HairMachanisum* record = Hair::TargetRecord(ai, hairType)) record->totalHairCard = _total - _total / 10;
}

void SkinnedToMeshRenderer::Convert(const eng::MeshPtr& _bakedMesh, eng::SkinnedMeshRenderer* _skinMesh) {
  if (!_skinMesh) {
    eng::Log::Error("No SkinnedMeshRenderer assigned!");
    return;
  }
  eng::Transform* skinned = _skinMesh->transform();
  eng::SceneObject* piece = eng::World::Current().CreateObject(_skinMesh->gameObject()->name + "_Converted");
  auto* filter = piece->AddComponent<eng::MeshFilter>();
  auto* renderer = piece->AddComponent<eng::MeshRenderer>();

  _skinMesh->BakeMesh(*_bakedMesh);
  piece->transform()->SetPositionAndRotation(skinned->position(), skinned->rotation());
  piece->transform()->SetLocalScale({1, 1, 1});
  piece->transform()->SetParent(transform(), true);
  // The bake is in the space of an unscaled object at the piece's pose. Under
  // a customer whose scale is being shaken, keeping that pose under this object
  // cannot always be represented exactly (scale without skew), so the mesh is
  // moved into the space the piece really got: relative to this object, which
  // shares the customer's scale, it then stays true once the shake ends.
  eng::Mat4 bakeSpace = glm::translate(eng::Mat4(1.0f), skinned->position()) * glm::mat4_cast(skinned->rotation());
  Rebase(*_bakedMesh, bakeSpace, piece->transform()->LocalToWorld());
  filter->sharedMesh = _bakedMesh;
  renderer->materials = _skinMesh->materials;

  Hair::MakeCuttable(*this, *piece, _bakedMesh, hairType, renderer, ai);
  _skinMesh->gameObject()->SetActive(false);
}
