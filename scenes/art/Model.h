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

/// Builds a model part by part, each part into one of a fixed list of material slots and painted
/// with a vertex colour. A slot with uvPerMetre above 0 gives its parts uv by ProjectUv where they
/// land (textures keep one scale over the whole model); with 0 the parts keep their own uv.
class ModelBuilder {
 public:
  struct Slot {
    eng::MaterialPtr material;
    float uvPerMetre = 0;
  };
  explicit ModelBuilder(std::vector<Slot> slots);
  /// Appends part moved by where into slot (0 .. slots - 1; others are dropped).
  ModelBuilder& Add(const eng::MeshPtr& part, const eng::Mat4& where, eng::Color color, int slot);
  /// Appends a box of size centred at `at`, turned by euler (degrees), its edges rounded to bevel.
  ModelBuilder& Box(eng::Vec3 size, eng::Vec3 at, eng::Color color, int slot, float bevel = 0,
                    eng::Vec3 euler = {0, 0, 0}, int segments = 1);
  /// A box between two corners, not turned.
  ModelBuilder& Span(eng::Vec3 min, eng::Vec3 max, eng::Color color, int slot, float bevel = 0);
  /// The model of everything added, as MakeModel gives it.
  Model Build(std::string name) const;
  int triangleCount() const { return builder.triangleCount(); }

 private:
  std::vector<Slot> slots;
  MeshBuilder builder;
};

/// The builder's mesh with materials[i] for its sub-mesh i; sub-meshes without triangles (or
/// without a material) are left out, so that nothing is drawn for them.
Model MakeModel(const MeshBuilder& builder, std::string name, const std::vector<eng::MaterialPtr>& materials);
/// Adds a mesh filter and a mesh renderer that draw the model on the object.
void AddModel(eng::SceneObject* object, const Model& model);

}  // namespace scenes::art
