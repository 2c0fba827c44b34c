/*
 * Collects coloured parts into numbered slots and turns them into a mesh with a matching material
 * list. A slot number doubles as the sub-mesh number in the builder, so the two must stay in step
 * until MakeModel closes the gaps. AddModel then hands the result to a scene object's filter and
 * renderer.
 */
#include "scenes/art/Model.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/art/Shapes.h"

namespace scenes::art {

ModelBuilder::ModelBuilder(std::vector<Slot> slotList) : slots(std::move(slotList)) {}

ModelBuilder& ModelBuilder::Add(const eng::MeshPtr& part, const eng::Mat4& where, eng::Color color, int slot) {
  if (!part || slot < 0 || size_t(slot) >= slots.size()) return *this;
  if (slots[size_t(slot)].uvPerMetre > 0) {
    builder.AddProjected(*part, where, color, slot, slots[size_t(slot)].uvPerMetre);
  } else {
    builder.Add(part, where, color, slot);
  }
  return *this;
}

ModelBuilder& ModelBuilder::Box(eng::Vec3 size, eng::Vec3 at, eng::Color color, int slot, float bevel, eng::Vec3 euler,
                                int segments) {
  return Add(RoundedBox(size, bevel, segments), Place(at, euler), color, slot);
}

ModelBuilder& ModelBuilder::Span(eng::Vec3 min, eng::Vec3 max, eng::Color color, int slot, float bevel) {
  // The absolute difference lets the corners come in any order: (2, 1, 4) and (0, 0, 0) give size
  // (2, 1, 4) centred at (1, 0.5, 2).
  return Box(glm::abs(max - min), (min + max) * 0.5f, color, slot, bevel);
}

Model ModelBuilder::Build(std::string name) const {
  std::vector<eng::MaterialPtr> materials;
  // Null materials are pushed too, since skipping one here would shift the later materials onto
  // the wrong sub-meshes.
  for (const Slot& s : slots) materials.push_back(s.material);
  return MakeModel(builder, std::move(name), materials);
}

Model MakeModel(const MeshBuilder& builder, std::string name, const std::vector<eng::MaterialPtr>& materials) {
  const eng::MeshPtr all = builder.Build(std::move(name), int(materials.size()));
  Model model{all, {}};
  std::vector<std::vector<uint32_t>> kept;
  for (int s = 0; s < all->subMeshCount(); ++s) {
    if (all->GetTriangles(s).empty() || size_t(s) >= materials.size() || !materials[size_t(s)]) continue;
    // The kept lists are copies, so they survive the change of sub-mesh count below. With slot 1
    // of three empty, slots 0 and 2 become sub-meshes 0 and 1.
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
