#include "scenes/SceneKit.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace scenes {

eng::MaterialPtr Lit(eng::Color color) {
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
  if (body == Body::None) return o;
  o->AddComponent<eng::BoxCollider>()->SetSize(size);
  if (body != Body::Solid) o->AddComponent<eng::NavMeshSource>()->SetBox({0, 0, 0}, size, body == Body::Walkable);
  return o;
}

eng::SceneObject* UiObject(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec2 pos,
                           eng::Vec2 size, eng::Vec2 anchor) {
  auto* o = Child(world, std::move(name), parent);
  auto* r = o->AddComponent<eng::UiRect>();
  r->anchorMin = r->anchorMax = r->pivot = anchor;
  r->anchoredPosition = pos;
  r->sizeDelta = size;
  return o;
}

eng::Image* AddImage(eng::SceneObject* object, eng::Color color) {
  auto* image = object->AddComponent<eng::Image>();
  image->color = color;
  return image;
}

eng::Text* AddText(eng::SceneObject* object, std::string text, float size, eng::Color color, eng::TextAlignment align) {
  auto* t = object->AddComponent<eng::Text>();
  t->text = std::move(text);
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  t->raycastTarget = false;
  return t;
}

eng::Button* AddButton(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 size,
                       eng::Color color, std::string label, eng::Vec2 anchor) {
  auto* o = UiObject(world, std::move(name), parent, pos, size, anchor);
  auto* image = AddImage(o, color);
  auto* button = o->AddComponent<eng::Button>();
  button->targetGraphic = eng::Ref<eng::Graphic>(image);
  if (!label.empty()) {
    auto* text = UiObject(world, "Label", o, {0, 0}, {0, 0});
    text->GetComponent<eng::UiRect>()->Stretch();
    AddText(text, std::move(label), std::min(size.y * 0.42f, 26.0f), eng::Colors::White);
  }
  return button;
}

}  // namespace scenes
