#pragma once
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/MathUtil.h"

namespace eng {
class SceneObject;
class Text;
class Button;
}  // namespace eng

namespace kit::house {

/// A root object with a screen canvas drawn above the game's, kept across scene loads.
eng::SceneObject* Overlay(const std::string& name, int sortOrder);
/// A widget rectangle under parent: pivot and anchor at anchor (0..1 of the parent), moved by pos.
eng::SceneObject* Box(const std::string& name, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 size,
                      eng::Vec2 anchor);
/// A widget stretched over its parent, with an image that takes the pointer.
eng::SceneObject* Backdrop(const std::string& name, eng::SceneObject* parent, eng::Color color);
eng::Text* Label(eng::SceneObject* object, std::string text, float size);
/// A button with a label that runs onClick.
eng::Button* PushButton(const std::string& name, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 size,
                        eng::Vec2 anchor, eng::Color color, std::string label, std::function<void()> onClick);

}  // namespace kit::house
