#include "scenes/frontend/ScreenParts.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "scenes/SceneKit.h"
#include "scenes/WidgetKit.h"
#include "scenes/art/Palette.h"

namespace scenes::frontend {

eng::SceneObject* Cover(eng::World& world, std::string name, eng::SceneObject* parent, eng::Color shade) {
  auto* cover = UiObject(world, std::move(name), parent, {0, 0}, {0, 0});
  cover->GetComponent<eng::UiRect>()->Stretch();
  AddImage(cover, shade);
  cover->SetActive(false);
  return cover;
}

eng::SceneObject* MenuPanel(eng::World& world, std::string name, eng::SceneObject* parent, eng::Vec2 size,
                            std::string title) {
  auto* panel = Panel(world, std::move(name), parent, size, std::move(title));
  // Opaque over the menu's buttons, so none of them seems to be part of it.
  panel->GetComponent<eng::Image>()->color.a = 1;
  return panel;
}

eng::SceneObject* TitleScreen(eng::World& world, std::string name) {
  auto* canvas = world.CreateObject(std::move(name));
  canvas->AddComponent<eng::Canvas>();
  Cover(world, "Backdrop", canvas, kBackdrop)->SetActive(true);
  // The logo: the name in the display face over the pole's red, white and blue, scissors on top.
  Icon(world, canvas, "LogoIcon", icons::kScissors, {0, -72}, 56, kTopCentre, theme::kTextGold);
  Label(world, canvas, "GameTitle", "Fade Street", {0, -128}, {800, 100}, 88, eng::TextAlignment::MiddleCenter,
        kTopCentre, eng::FontFace::Logo);
  const eng::Color stripes[] = {art::palette::kBarberRed, theme::kText, art::palette::kBarberBlue};
  for (int i = 0; i < 3; ++i) {
    eng::ui::AddSurface(UiObject(world, "TitleStripe", canvas, {-92.0f + 62.0f * float(i), -236}, {54, 10}, kTopCentre),
                        stripes[i], 5, 0);
  }
  return canvas;
}

}  // namespace scenes::frontend
