/*
 * Makes the materials and objects that scene builders put together. LitTexture and Glowing extend
 * Lit, and BoxObject joins Child and AddMesh before adding physics and navigation.
 */
#include "scenes/SceneKit.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace scenes {

eng::MaterialPtr Lit(eng::Color color) {
  // Each call makes a material of its own, so a later change to one object's material leaves the
  // others alone.
  auto m = std::make_shared<eng::Material>();
  m->color = color;
  return m;
}

eng::MaterialPtr LitTexture(eng::TexturePtr texture, eng::Color tint) {
  auto m = Lit(tint);
  m->mainTexture = std::move(texture);
  return m;
}

eng::MaterialPtr Glowing(eng::Color color) {
  auto m = Lit(color);
  m->emissionColor = color;
  m->EnableKeyword("_EMISSION");
  return m;
}

eng::SceneObject* Child(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec3 localPosition) {
  auto* o = world.CreateObject(std::move(name));
  if (parent) o->transform()->SetParent(parent->transform(), false);
  // Set after parenting, so the position is measured in the parent's space.
  o->transform()->SetLocalPosition(localPosition);
  return o;
}

void AddMesh(eng::SceneObject* object, eng::MeshPtr mesh, eng::MaterialPtr material) {
  object->AddComponent<eng::MeshFilter>(std::move(mesh));
  object->AddComponent<eng::MeshRenderer>()->SetMaterial(std::move(material));
}

eng::SceneObject* BoxObject(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec3 center,
                            eng::Vec3 size, eng::MaterialPtr material, Body body) {
  auto* o = Child(world, std::move(name), parent, center);
  AddMesh(o, eng::MeshFactory::Box(size), std::move(material));
  // One size serves the mesh, the collider and the navigation box, which keeps them matched. Solid
  // stops at the collider; Walkable passes true to SetBox and Blocking passes false.
  if (body == Body::None) return o;
  o->AddComponent<eng::BoxCollider>()->SetSize(size);
  if (body != Body::Solid) o->AddComponent<eng::NavMeshSource>()->SetBox({0, 0, 0}, size, body == Body::Walkable);
  return o;
}

}  // namespace scenes
