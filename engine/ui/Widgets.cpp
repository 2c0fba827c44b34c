/*
 * Builds ready-made widgets from scene objects and components. The builders place an object with
 * UiObject, give it a surface or text, and then add the component that makes it a widget, whose
 * targetGraphic is the image that shows its state. Larger widgets are put together from the
 * smaller builders here, and their parts are tied by Refs or by child name, as when SetIcon looks
 * for "Label".
 */
#include "engine/ui/Widgets.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace eng::ui {

namespace {

/// Pressed buttons darken; disabled ones take the disabled grey (ColorBlock::disabledFill).
ColorBlock ButtonColors() {
  ColorBlock c;
  c.highlighted = {1.08f, 1.08f, 1.08f, 1};
  c.pressed = {0.72f, 0.72f, 0.72f, 1};
  // White leaves the colour as it is, since UiSystem takes a disabled image's look from
  // disabledFill and not from the tint.
  c.disabled = {1, 1, 1, 1};
  c.disabledFill = theme::kDisabled;
  return c;
}

}  // namespace

SceneObject* CanvasRoot(World& world, std::string name, int sortOrder) {
  SceneObject* root = world.CreateObject(std::move(name));
  // No UiRect is added: a root canvas's frame is the whole screen, so its children anchor to the
  // screen itself.
  root->AddComponent<Canvas>()->sortOrder = sortOrder;
  return root;
}

SceneObject* UiObject(World& world, std::string name, SceneObject* parent, Vec2 pos, Vec2 size, Vec2 anchor) {
  auto* o = world.CreateObject(std::move(name));
  if (parent) o->transform()->SetParent(parent->transform(), false);
  auto* r = o->AddComponent<UiRect>();
  // One value serves all three: with anchor (0, 0.5) and pos (14, 0), the object's left edge sits
  // 14 units right of the parent's left edge. As the anchors coincide, size is the object's full
  // size.
  r->anchorMin = r->anchorMax = r->pivot = anchor;
  r->anchoredPosition = pos;
  r->sizeDelta = size;
  return o;
}

SceneObject* Stretched(World& world, std::string name, SceneObject* parent) {
  auto* o = UiObject(world, std::move(name), parent, {0, 0}, {0, 0});
  o->GetComponent<UiRect>()->Stretch();
  return o;
}

Image* AddImage(SceneObject* object, Color color) {
  auto* image = object->AddComponent<Image>();
  image->color = color;
  return image;
}

Image* AddSurface(SceneObject* object, Color color, float radius, float shadow) {
  auto* image = AddImage(object, color);
  image->shape.cornerRadius = radius;
  image->shape.shadow = shadow;
  image->shape.topEdge = true;
  return image;
}

Text* AddText(SceneObject* object, std::string text, float size, Color color, TextAlignment align, FontFace face) {
  auto* t = object->AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  t->face = face;
  // Text lets the pointer through, so a press on a label lands on the surface behind it.
  t->raycastTarget = false;
  return t;
}

Text* Label(World& world, SceneObject* parent, std::string name, std::string text, Vec2 pos, Vec2 size,
            float fontSize, TextAlignment align, Vec2 anchor, FontFace face) {
  return AddText(UiObject(world, std::move(name), parent, pos, size, anchor), std::move(text), fontSize, theme::kText,
                 align, face);
}

Text* Icon(World& world, SceneObject* parent, std::string name, const char* glyph, Vec2 pos, float size, Vec2 anchor,
           Color color) {
  return AddText(UiObject(world, std::move(name), parent, pos, {size, size}, anchor), glyph, size, color,
                 TextAlignment::MiddleCenter, FontFace::Icon);
}

Button* AddButton(World& world, std::string name, SceneObject* parent, Vec2 pos, Vec2 size, Color color,
                  std::string label, Vec2 anchor) {
  auto* o = UiObject(world, std::move(name), parent, pos, size, anchor);
  // The radius is capped at half the height, the most that two corners on one side can share.
  auto* image = AddSurface(o, color, std::min(theme::kButtonRadius, size.y * 0.5f), theme::kButtonShadow);
  auto* button = o->AddComponent<Button>();
  button->targetGraphic = Ref<Graphic>(image);
  button->colors = ButtonColors();
  // An empty label creates no "Label" child, which makes SetIcon centre its icon.
  if (!label.empty()) {
    AddText(Stretched(world, "Label", o), std::move(label), std::min(theme::kHeadingSize, size.y * 0.45f),
            theme::kText, TextAlignment::MiddleCenter, FontFace::SemiBold);
  }
  return button;
}

Text* SetIcon(World& world, Button& button, const char* glyph) {
  SceneObject* o = button.gameObject();
  // sizeDelta equals the button's size only while its anchors coincide, as UiObject leaves them.
  const Vec2 size = o->GetComponent<UiRect>()->sizeDelta;
  const float iconSize = size.y * theme::kIconShare;
  Transform* label = o->transform()->Find("Label");
  if (!label) return Icon(world, o, "Icon", glyph, {0, 0}, iconSize, kCentre);
  // The icon at the left, the label centred in the room to its right.
  const float pad = size.y * 0.3f, taken = pad + iconSize + size.y * 0.1f;
  auto* rect = label->gameObject()->GetComponent<UiRect>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->pivot = {0.5f, 0.5f};  // the position below moves the label's middle
  // The label runs from taken to half a pad short of the right edge. For a 300 x 100 button with
  // an icon of 50, pad is 30 and taken is 90: the width is 300 - 105 = 195 and the middle moves
  // 37.5 right, so the label spans 90 to 285.
  rect->sizeDelta = {-taken - pad * 0.5f, 0};
  rect->anchoredPosition = {(taken - pad * 0.5f) * 0.5f, 0};
  return Icon(world, o, "Icon", glyph, {pad, 0}, iconSize, kLeftMiddle);
}

Button* IconButton(World& world, std::string name, SceneObject* parent, Vec2 pos, float size, Color color,
                   const char* glyph, Vec2 anchor) {
  auto* button = AddButton(world, std::move(name), parent, pos, {size, size}, color, "", anchor);
  button->gameObject()->GetComponent<Image>()->shape.cornerRadius = size * 0.5f;
  SetIcon(world, *button, glyph);
  return button;
}

SceneObject* Panel(World& world, std::string name, SceneObject* parent, Vec2 size, std::string title) {
  auto* panel = UiObject(world, std::move(name), parent, {0, 0}, size, kCentre);
  AddSurface(panel, theme::kPanelSolid)->shape.dimBehind = theme::kDim;
  panel->AddComponent<CanvasGroup>()->blocksScreen = true;
  // Hung from the top, so -14 moves the title down; a panel 400 wide gives it a width of 270.
  Label(world, panel, "Title", std::move(title), {0, -14}, {size.x - 130, 44}, theme::kTitleSize,
        TextAlignment::MiddleCenter, kTopCentre, FontFace::Bold);
  // Panels start hidden. While one is inactive, UiSystem skips its whole subtree, so it neither
  // draws nor blocks the screen, and FindWidget does not find it.
  panel->SetActive(false);
  return panel;
}

Slider* AddSlider(World& world, std::string name, SceneObject* parent, Vec2 pos, Vec2 size, Color fill, bool handle,
                  Vec2 anchor) {
  auto* o = UiObject(world, std::move(name), parent, pos, size, anchor);
  const float round = size.y * 0.5f;
  auto* back = AddSurface(o, theme::WithAlpha(theme::kTrack, 0.9f), round, 0);
  back->shape.topEdge = false;
  auto* fillObject = Stretched(world, "Fill", o);
  auto* fillImage = AddSurface(fillObject, fill, round, 0);
  auto* slider = o->AddComponent<Slider>();
  slider->fillRect = Ref<UiRect>(fillObject->GetComponent<UiRect>());
  // With a handle, the knob replaces this below, so the knob shows the state and the track keeps
  // its colour.
  slider->targetGraphic = Ref<Graphic>(back);
  if (handle) {
    const float knobSize = size.y * 1.6f;
    auto* knob = UiObject(world, "Handle", o, {0, 0}, {knobSize, knobSize}, {0, 0.5f});
    // UiObject set the pivot to the anchor (0, 0.5); moving it to the centre puts the knob's
    // middle, not its left edge, on the anchored position.
    knob->GetComponent<UiRect>()->pivot = {0.5f, 0.5f};
    auto* knobImage = AddSurface(knob, theme::kText, knobSize * 0.5f, theme::kButtonShadow);
    slider->handleRect = Ref<UiRect>(knob->GetComponent<UiRect>());
    slider->targetGraphic = Ref<Graphic>(knobImage);
    slider->colors = ButtonColors();
  } else {
    // A display bar: presses go to whatever lies below it.
    slider->interactable = false;
    back->raycastTarget = false;
    fillImage->raycastTarget = false;
  }
  return slider;
}

Toggle* AddToggle(World& world, std::string name, SceneObject* parent, Vec2 pos, float boxSize, std::string label,
                  float labelWidth, bool on, Vec2 anchor) {
  // The row holds the box, a gap of 10 and the label: a box of 30 and a label of 120 make it 160
  // wide.
  auto* o = UiObject(world, std::move(name), parent, pos, {boxSize + 10 + labelWidth, boxSize}, anchor);
  // An almost invisible image over the whole row: HitTest needs a graphic and the label's text
  // takes no pointer, so this lets a press on the label reach the toggle.
  AddImage(o, {0, 0, 0, 0.01f});
  auto* box = UiObject(world, "Box", o, {0, 0}, {boxSize, boxSize});
  auto* boxImage = AddSurface(box, theme::kNeutral, boxSize * 0.22f, 2);
  auto* checkImage = AddText(Stretched(world, "Checkmark", box), icons::kCheck, boxSize * 0.85f, theme::kTextGreen,
                             TextAlignment::MiddleCenter, FontFace::Icon);
  Label(world, o, "Label", std::move(label), {boxSize + 10, 0}, {labelWidth, boxSize},
        std::min(theme::kHeadingSize, boxSize * 0.55f), TextAlignment::MiddleLeft, {0, 0}, FontFace::Medium);
  auto* toggle = o->AddComponent<Toggle>();
  toggle->targetGraphic = Ref<Graphic>(boxImage);
  toggle->graphic = Ref<Graphic>(checkImage);
  toggle->colors = ButtonColors();
  toggle->SetIsOnWithoutNotify(on);
  return toggle;
}

}  // namespace eng::ui
