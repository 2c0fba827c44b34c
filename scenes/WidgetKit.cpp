#include "scenes/WidgetKit.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "scenes/SceneKit.h"
#include "scenes/art/Sprites.h"

namespace scenes {

eng::Text* Label(eng::World& world, eng::SceneObject* parent, std::string name, std::string text, eng::Vec2 pos,
                 eng::Vec2 size, float fontSize, eng::TextAlignment align, eng::Vec2 anchor) {
  return AddText(UiObject(world, std::move(name), parent, pos, size, anchor), std::move(text), fontSize,
                 eng::Colors::White, align);
}

eng::SceneObject* Panel(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec2 size,
                        std::string title) {
  auto* panel = UiObject(world, std::move(name), parent, {0, 0}, size, kCentre);
  AddImage(panel, kPanel);
  panel->AddComponent<eng::CanvasGroup>()->blocksScreen = true;
  Label(world, panel, "Title", std::move(title), {0, -10}, {size.x - 20, 40}, 28, eng::TextAlignment::MiddleCenter,
        kTopCentre);
  panel->SetActive(false);
  return panel;
}

eng::Slider* AddSlider(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec2 pos, eng::Vec2 size,
                       eng::Color fill, bool handle, eng::Vec2 anchor) {
  auto* o = UiObject(world, std::move(name), parent, pos, size, anchor);
  auto* back = AddImage(o, {0.2f, 0.22f, 0.26f, 0.9f});
  auto* fillObject = UiObject(world, "Fill", o, {0, 0}, {0, 0});
  auto* fillRect = fillObject->GetComponent<eng::UiRect>();
  fillRect->Stretch();
  auto* fillImage = AddImage(fillObject, fill);
  auto* slider = o->AddComponent<eng::Slider>();
  slider->fillRect = eng::Ref<eng::UiRect>(fillRect);
  slider->targetGraphic = eng::Ref<eng::Graphic>(back);
  if (handle) {
    auto* knob = UiObject(world, "Handle", o, {0, 0}, {size.y * 0.9f, size.y * 1.6f}, {0, 0.5f});
    knob->GetComponent<eng::UiRect>()->pivot = {0.5f, 0.5f};
    auto* knobImage = AddImage(knob, eng::Colors::White);
    knobImage->sprite = art::Disc();
    slider->handleRect = eng::Ref<eng::UiRect>(knob->GetComponent<eng::UiRect>());
    slider->targetGraphic = eng::Ref<eng::Graphic>(knobImage);
  } else {
    // A display bar: presses go to whatever lies below it.
    slider->interactable = false;
    back->raycastTarget = false;
    fillImage->raycastTarget = false;
  }
  return slider;
}

CoinBarParts AddCoinBar(eng::World& world, eng::SceneObject* parent) {
  CoinBarParts parts;
  parts.bar = UiObject(world, "CoinBar", parent, {20, -20}, {236, 50}, kTopLeft);
  AddImage(parts.bar, kShade);
  AddImage(UiObject(world, "CoinIcon", parts.bar, {8, 7}, {36, 36}), {1, 0.8f, 0.2f})->sprite = art::Disc();
  parts.text = Label(world, parts.bar, "CoinText", "0", {52, 0}, {130, 50}, 28, eng::TextAlignment::MiddleLeft);
  parts.plus = AddButton(world, "AddCoinButton", parts.bar, {190, 7}, {38, 36}, kGreenButton, "+");
  return parts;
}

VideoOfferParts AddVideoOffer(eng::World& world, eng::SceneObject* parent, bool opaque) {
  VideoOfferParts parts;
  parts.panel = Panel(world, "WatchVideoPanel", parent, {460, 260}, "Free coins");
  if (opaque) parts.panel->GetComponent<eng::Image>()->color.a = 1;
  Label(world, parts.panel, "Offer", "Watch a video for 500 coins?", {0, 0}, {420, 60}, 24,
        eng::TextAlignment::MiddleCenter, kCentre);
  parts.watch = AddButton(world, "WatchVideoButton", parts.panel, {-100, 24}, {170, 56}, kGreenButton, "Watch",
                          kBottomCentre);
  parts.close = AddButton(world, "CloseButton", parts.panel, {100, 24}, {170, 56}, kRedButton, "Close", kBottomCentre);
  return parts;
}

}  // namespace scenes
