/*
 * Builds the sandbox scene: first the lighting settings and the camera, then the sun and the drawn
 * objects, and last the widget panel. Positions and colours that tests rely on come from the
 * header's constants, while the rest are set in place. The widgets hold references to their parts,
 * so each part is created before the component that uses it. After the build, the button's
 * listener is the only code here that still runs.
 */
#include "scenes/SandboxScene.h"

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

/// A 2 x 2 checker of green and white, 32 pixels a square.
eng::SpritePtr CheckerSprite() {
  auto texture = std::make_shared<eng::Texture>(64, 64, "Checker");
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // The integer divisions give each pixel's square, 0 or 1 per axis, and the XOR is 1 where
      // they differ: (40, 10) gives 1 ^ 0 and is green, (40, 40) gives 1 ^ 1 and is white.
      texture->SetPixel(x, y, ((x / 32) ^ (y / 32)) ? eng::Color(0.1f, 0.8f, 0.2f) : eng::Colors::White);
    }
  }
  auto sprite = eng::Sprite::FromTexture(texture, "Checker");
  // At 64 pixels per unit the 64-pixel texture covers one world unit a side.
  sprite->pixelsPerUnit = 64;
  return sprite;
}

/// A panel in the upper left corner with a title, a button, a toggle, a slider and a name field.
void BuildWidgets(eng::World& world) {
  auto* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<eng::Canvas>();
  auto* panel = UiObject(world, "Panel", canvas, kSandboxPanelPosition, kSandboxPanelSize);
  AddImage(panel, kSandboxPanelColor);
  // Positions count from the parent's corner: the title spans 12 to 348 of the panel's 360 units,
  // which leaves a margin of 12 on both sides.
  AddText(UiObject(world, "Title", panel, {12, 100}, {336, 32}), "Fade Street <color=#ffd23c>sandbox</color>", 24,
          eng::Colors::White, eng::TextAlignment::MiddleLeft);

  // The bottom row shares a centre line at height 32: the button and the name field are 40 high
  // from 12, the toggle 30 high from 17.
  auto* button = UiObject(world, "Button", panel, {12, 12}, {140, 40});
  auto* buttonImage = AddImage(button, {1, 0.6f, 0.2f});
  auto* label = AddText(UiObject(world, "Label", button, {0, 0}, {140, 40}), "Press", 20, eng::Colors::Black,
                        eng::TextAlignment::MiddleCenter);
  auto* b = button->AddComponent<eng::Button>();
  b->targetGraphic = eng::Ref<eng::Graphic>(buttonImage);
  // Events run copies of their listeners, so the count lives outside the lambda.
  b->onClick.AddBound([label = eng::Ref<eng::Text>(label), presses = std::make_shared<int>(0)] {
    // The label is held through a Ref and tested at each press, so the listener does nothing once
    // the Ref is empty. The count goes up before it is printed, so the first press shows "Pressed
    // 1".
    if (label) label->text = "Pressed " + std::to_string(++*presses);
  });

  auto* toggle = UiObject(world, "Toggle", panel, {168, 17}, {30, 30});
  auto* box = AddImage(toggle, eng::Colors::White);
  // An inset of 6 centres the 18-unit check in the 30-unit box, as 6 + 18 + 6 = 30.
  auto* check = AddImage(UiObject(world, "Check", toggle, {6, 6}, {18, 18}), {0.1f, 0.7f, 0.2f});
  auto* t = toggle->AddComponent<eng::Toggle>();
  t->targetGraphic = eng::Ref<eng::Graphic>(box);
  t->graphic = eng::Ref<eng::Graphic>(check);
  // The toggle starts on, set only after its check graphic is assigned.
  t->SetIsOnWithoutNotify(true);

  auto* slider = UiObject(world, "Slider", panel, {12, 68}, {140, 14});
  AddImage(slider, {0.3f, 0.3f, 0.35f});
  // The fill starts with no width; its extent is left to the slider, which receives the rectangle
  // as fillRect below.
  auto* fill = UiObject(world, "Fill", slider, {0, 0}, {0, 14});
  AddImage(fill, {0.3f, 0.8f, 1});
  // The handle runs from -4 to 18 against a bar 14 high, so it stands out by 4 at both edges.
  auto* handle = UiObject(world, "Handle", slider, {0, -4}, {10, 22});
  auto* handleImage = AddImage(handle, eng::Colors::White);
  auto* s = slider->AddComponent<eng::Slider>();
  s->fillRect = eng::Ref<eng::UiRect>(fill->GetComponent<eng::UiRect>());
  s->handleRect = eng::Ref<eng::UiRect>(handle->GetComponent<eng::UiRect>());
  s->targetGraphic = eng::Ref<eng::Graphic>(handleImage);
  // The value comes after fillRect and handleRect, so the slider already knows both parts when it
  // is set.
  s->SetValueWithoutNotify(0.6f);

  auto* field = UiObject(world, "NameField", panel, {210, 12}, {138, 40});
  AddImage(field, eng::Colors::White);
  auto* text = AddText(UiObject(world, "Text", field, {6, 0}, {126, 40}), "", 20, {0.1f, 0.1f, 0.1f},
                       eng::TextAlignment::MiddleLeft);
  // The placeholder has the same rectangle and size as the typed text, so the hint stands exactly
  // where the name will appear.
  auto* placeholder = AddText(UiObject(world, "Placeholder", field, {6, 0}, {126, 40}), "Name", 20,
                              {0.5f, 0.5f, 0.5f}, eng::TextAlignment::MiddleLeft);
  auto* input = field->AddComponent<eng::InputField>();
  input->textComponent = eng::Ref<eng::Text>(text);
  input->placeholder = eng::Ref<eng::Graphic>(placeholder);
  input->characterLimit = 12;
}

}  // namespace

void BuildSandbox(eng::World& world, eng::Scene&) {
  // Scene-wide lighting outlives its scene, so each scene sets its own: here the defaults.
  eng::RenderSettings::environment = {};
  auto* camera = world.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->SetPosition(kSandboxCameraPosition);
  // This is the cube's centre, the same point as kSandboxCubePosition. The view drops 2 units over
  // 7, about 16 degrees, so moving the cube or the camera means checking this target too.
  camera->transform()->LookAt({0, 0.5f, 3});
  camera->AddComponent<eng::Camera>();

  auto* sun = world.CreateObject("Sun");
  sun->transform()->SetEulerAngles({50, -30, 0});
  auto* light = sun->AddComponent<eng::Light>();
  light->shadows = true;

  auto* ground = world.CreateObject("Ground");
  AddMesh(ground, eng::MeshFactory::Plane({20, 20}), Lit({0.55f, 0.55f, 0.5f}));

  auto* cube = world.CreateObject("Cube");
  cube->transform()->SetPosition(kSandboxCubePosition);
  AddMesh(cube, eng::MeshFactory::Box(), Lit(kSandboxCubeColor));

  auto* line = world.CreateObject("Line")->AddComponent<eng::LineRenderer>();
  // The points lie 0.05 above the ground's height, since a line in the plane itself would compete
  // with it for depth.
  line->positions = {{-3, 0.05f, 1}, {-1, 0.05f, 2}, {1, 0.05f, 1}, {3, 0.05f, 2}};
  line->startWidth = line->endWidth = 0.1f;
  line->startColor = {1, 0.9f, 0.1f};
  line->endColor = {1, 0.4f, 0.1f};

  auto* sprite = world.CreateObject("Sprite");
  sprite->transform()->SetPosition({-2, 1.5f, 3});
  sprite->AddComponent<eng::SpriteRenderer>()->sprite = CheckerSprite();

  BuildWidgets(world);
}

}  // namespace scenes
