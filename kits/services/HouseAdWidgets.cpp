/*
 * Builds simple overlay widgets from engine components. Overlay makes the root canvas, and Box
 * makes a placed rectangle that Backdrop and PushButton extend with images, input and text.
 * Objects are created in the current world, so one must exist before these calls.
 */
#include "kits/services/HouseAdWidgets.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace kit::house {

eng::SceneObject* Overlay(const std::string& name, int sortOrder) {
  eng::World& world = eng::World::Current();
  eng::SceneObject* root = world.CreateObject(name);
  root->AddComponent<eng::Canvas>()->sortOrder = sortOrder;
  world.KeepAcrossLoads(root);
  return root;
}

eng::SceneObject* Box(const std::string& name, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 size,
                      eng::Vec2 anchor) {
  eng::SceneObject* o = eng::World::Current().CreateObject(name);
  o->transform()->SetParent(parent->transform(), false);
  auto* r = o->AddComponent<eng::UiRect>();
  // Pivot and anchor share one point, so a box anchored at x = 1 has its right edge on the
  // parent's right edge, and a pos.x of -10 moves it 10 units inwards.
  r->anchorMin = r->anchorMax = r->pivot = anchor;
  r->anchoredPosition = pos;
  r->sizeDelta = size;
  return o;
}

eng::SceneObject* Backdrop(const std::string& name, eng::SceneObject* parent, eng::Color color) {
  eng::SceneObject* o = Box(name, parent, {0, 0}, {0, 0}, {0, 0});
  // Replaces the zero size and corner anchor given to Box, which serve as placeholders.
  o->GetComponent<eng::UiRect>()->Stretch();
  o->AddComponent<eng::Image>()->color = color;
  return o;
}

eng::Text* Label(eng::SceneObject* object, std::string text, float size) {
  auto* t = object->AddComponent<eng::Text>();
  t->text = std::move(text);
  t->fontSize = size;
  t->alignment = eng::TextAlignment::MiddleCenter;
  // Lets a press on the text reach the image behind it, which PushButton relies on.
  t->raycastTarget = false;
  return t;
}

eng::Button* PushButton(const std::string& name, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 size,
                        eng::Vec2 anchor, eng::Color color, std::string label, std::function<void()> onClick) {
  eng::SceneObject* o = Box(name, parent, pos, size, anchor);
  auto* image = o->AddComponent<eng::Image>();
  image->color = color;
  auto* button = o->AddComponent<eng::Button>();
  button->targetGraphic = eng::Ref<eng::Graphic>(image);
  // The handler calls onClick without testing it, so callers must pass a function that is set.
  button->onClick.AddBound([onClick = std::move(onClick)] { onClick(); });
  eng::SceneObject* text = Box("Label", o, {0, 0}, {0, 0}, {0, 0});
  text->GetComponent<eng::UiRect>()->Stretch();
  // The text scales with the button up to a limit: a height of 50 gives size 21, and heights from
  // about 62 upwards give 26.
  Label(text, std::move(label), std::min(size.y * 0.42f, 26.0f));
  return button;
}

}  // namespace kit::house
