#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class World;
}  // namespace eng

// Small building blocks shared by the scene builders.
namespace scenes {

/// A lit material of one colour.
eng::MaterialPtr Lit(eng::Color color);
/// A lit material showing the texture tinted by the colour.
eng::MaterialPtr LitTexture(eng::TexturePtr texture, eng::Color tint = eng::Colors::White);
/// A material that glows in its colour (lamps, screens).
eng::MaterialPtr Glowing(eng::Color color);

/// A new object at a local position under parent (a root object when parent is null).
eng::SceneObject* Child(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec3 localPosition = {});
/// Adds a mesh filter with the mesh and a mesh renderer with the material.
void AddMesh(eng::SceneObject* object, eng::MeshPtr mesh, eng::MaterialPtr material);
/// What a box is besides its looks.
enum class Body {
  None,      ///< only drawn
  Solid,     ///< a box collider
  Walkable,  ///< a box collider, and navigation can walk its top
  Blocking,  ///< a box collider, and navigation keeps out of it
};
/// A box of the given size centred on a local position.
eng::SceneObject* BoxObject(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec3 center,
                            eng::Vec3 size, eng::MaterialPtr material, Body body);

// The widget builders of engine/ui, by their short names.
using eng::ui::AddButton;
using eng::ui::AddImage;
using eng::ui::AddText;
using eng::ui::UiObject;

}  // namespace scenes
