#pragma once
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "scenes/art/MeshBuilder.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace scenes::art {

/// A drawable: one mesh whose sub-mesh i is drawn with materials[i].
struct Model {
  eng::MeshPtr mesh;
  std::vector<eng::MaterialPtr> materials;
};

/// The builder's mesh with materials[i] for its sub-mesh i; sub-meshes without triangles (or
/// without a material) are left out, so that nothing is drawn for them.
Model MakeModel(const MeshBuilder& builder, std::string name, const std::vector<eng::MaterialPtr>& materials);
/// Adds a mesh filter and a mesh renderer that draw the model on the object.
void AddModel(eng::SceneObject* object, const Model& model);

}  // namespace scenes::art
