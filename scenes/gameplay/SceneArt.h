#pragma once
#include <string>

#include "engine/core/MathUtil.h"
#include "scenes/SceneKit.h"
#include "scenes/art/Model.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

// Helpers of the gameplay scene's builders for the meshes of scenes/art: the bodies that the game
// collides with and walks on are kept apart from what is drawn, so that richer looks never move them.
namespace scenes::gameplay {

/// A box that is only a body (see Body): a collider of the given size centred on a local
/// position, in the navigation mesh as BoxObject's would be; nothing drawn.
eng::SceneObject* BodyBox(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec3 center,
                          eng::Vec3 size, Body body);
/// A new object at a local position under parent that draws the model.
eng::SceneObject* ModelObject(eng::World& world, std::string name, eng::SceneObject* parent, const art::Model& model,
                              eng::Vec3 localPosition = {0, 0, 0});

}  // namespace scenes::gameplay
