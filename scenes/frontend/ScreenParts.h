#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"
#include "engine/ui/Theme.h"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

// Pieces the front-end screens share.
namespace scenes::frontend {

inline constexpr eng::Color kBackdrop = eng::ui::theme::kBackdrop;

/// A root canvas covered by a backdrop, with the game's title near its top.
eng::SceneObject* TitleScreen(eng::World& world, std::string name);
/// A hidden, opaque panel in the middle of the screen with a title along its top.
eng::SceneObject* MenuPanel(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec2 size,
                            std::string title);
/// An object of the canvas's full size, shaded, hidden (loading screens and panels).
eng::SceneObject* Cover(eng::World& world, std::string name, eng::SceneObject* parent, eng::Color shade);

}  // namespace scenes::frontend
