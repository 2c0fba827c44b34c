#include "scenes/art/Model.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace scenes::art {

Model MakeModel(const MeshBuilder& builder, std::string name, const std::vector<eng::MaterialPtr>& materials) {
  const eng::MeshPtr all = builder.Build(std::move(name), int(materials.size()));
  Model model{all, {}};
  std::vector<std::vector<uint32_t>> kept;
  for (int s = 0; s < all->subMeshCount(); ++s) {
    if (all->GetTriangles(s).empty() || size_t(s) >= materials.size() || !materials[size_t(s)]) continue;
    kept.push_back(all->GetTriangles(s));
    model.materials.push_back(materials[size_t(s)]);
  }
  all->SetSubMeshCount(int(kept.size()));
  for (size_t s = 0; s < kept.size(); ++s) all->SetTriangles(std::move(kept[s]), int(s));
  return model;
}

void AddModel(eng::SceneObject* object, const Model& model) {
  object->AddComponent<eng::MeshFilter>(model.mesh);
  object->AddComponent<eng::MeshRenderer>()->materials = model.materials;
}

}  // namespace scenes::art
