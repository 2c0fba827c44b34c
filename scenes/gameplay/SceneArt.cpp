/*
 * Turns a body kind or a model into one scene object, keeping invisible collision boxes apart from
 * drawn meshes.
 */
#include "scenes/gameplay/SceneArt.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"

namespace scenes::gameplay {

eng::SceneObject* BodyBox(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec3 center,
                          eng::Vec3 size, Body body) {
  auto* o = Child(world, std::move(name), parent, center);
  if (body == Body::None) return o;
  o->AddComponent<eng::BoxCollider>()->SetSize(size);
  // Solid collides but stays out of the navigation mesh; of the kinds left, Walkable passes true
  // and becomes ground, the other false.
  if (body != Body::Solid) o->AddComponent<eng::NavMeshSource>()->SetBox({0, 0, 0}, size, body == Body::Walkable);
  return o;
}

eng::SceneObject* ModelObject(eng::World& world, std::string name, eng::SceneObject* parent, const art::Model& model,
                              eng::Vec3 localPosition) {
  auto* o = Child(world, std::move(name), parent, localPosition);
  art::AddModel(o, model);
  return o;
}

}  // namespace scenes::gameplay
