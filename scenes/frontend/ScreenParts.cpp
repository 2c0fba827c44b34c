#include "scenes/frontend/ScreenParts.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "scenes/SceneKit.h"
#include "scenes/WidgetKit.h"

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
  // Red, white and blue like the pole at the shop door.
  const eng::Color stripes[] = {{0.85f, 0.2f, 0.2f}, eng::Colors::White, {0.2f, 0.35f, 0.8f}};
  for (int i = 0; i < 3; ++i) {
    AddImage(UiObject(world, "TitleStripe", canvas, {-90.0f + 60.0f * float(i), -190}, {50, 8}, kTopCentre),
             stripes[i]);
  }
  Label(world, canvas, "GameTitle", "Fade Street", {0, -60}, {800, 110}, 84, eng::TextAlignment::MiddleCenter,
        kTopCentre);
  return canvas;
}

}  // namespace scenes::frontend
