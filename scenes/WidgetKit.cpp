/*
 * Assembles two composite widgets from the engine's UI pieces and returns pointers to the parts a
 * scene needs later. No click handlers are attached here and the balance starts as "0", so the
 * caller has to connect the buttons and update the text.
 */
#include "scenes/WidgetKit.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/InterfaceArt.h"
#include "scenes/SceneKit.h"

namespace scenes {

CoinBarParts AddCoinBar(eng::World& world, eng::SceneObject* parent) {
  CoinBarParts parts;
  parts.bar = UiObject(world, "CoinBar", parent, {20, -20}, {236, 52}, kTopLeft);
  eng::ui::AddSurface(parts.bar, kShade, 26, theme::kButtonShadow);
  // The icon and its margins fill the bar's height: 6 + 40 + 6 = 52.
  AddImage(UiObject(world, "CoinIcon", parts.bar, {6, 6}, {40, 40}), eng::Colors::White)->sprite = art::Coin();
  parts.text = Label(world, parts.bar, "CoinText", "0", {54, 0}, {128, 52}, 28, eng::TextAlignment::MiddleLeft,
                     kBottomLeft, eng::FontFace::Bold);
  parts.plus = IconButton(world, "AddCoinButton", parts.bar, {-6, 0}, 40, theme::kPrimary, icons::kPlus, kRightMiddle);
  return parts;
}

VideoOfferParts AddVideoOffer(eng::World& world, eng::SceneObject* parent, const VideoOffer& offer) {
  VideoOfferParts parts;
  parts.panel = Panel(world, offer.panel, parent, {480, 280}, offer.title);
  // Needs Panel to have put an eng::Image on the object it returns.
  if (!offer.opaque) parts.panel->GetComponent<eng::Image>()->color = theme::kPanel;
  auto* coin = UiObject(world, "OfferCoin", parts.panel, {-150, 10}, {64, 64}, kCentre);
  AddImage(coin, eng::Colors::White)->sprite = art::Coin();
  // The 500 is only wording here, so the code that pays out has to agree with it.
  Label(world, parts.panel, "Offer", "Watch a short video\nfor 500 coins", {40, 10}, {300, 70}, theme::kHeadingSize,
        eng::TextAlignment::MiddleLeft, kCentre, eng::FontFace::Medium);
  // Centred 105 either side of the middle, the 190 wide buttons leave a gap of 20.
  parts.watch = AddButton(world, offer.watch, parts.panel, {-105, 24}, {190, 56}, theme::kPrimary, "Watch",
                          kBottomCentre);
  SetIcon(world, *parts.watch, icons::kVideo);
  parts.close = AddButton(world, offer.close, parts.panel, {105, 24}, {190, 56}, theme::kNeutral, offer.closeLabel,
                          kBottomCentre);
  return parts;
}

}  // namespace scenes
