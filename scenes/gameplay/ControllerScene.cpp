#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/UiManager.h"
#include "kits/touch/Joystick.h"
#include "kits/touch/TouchButton.h"
#include "kits/touch/Touchpad.h"
#include "engine/input/Input.h"
#include "scenes/SceneKit.h"
#include "scenes/art/Sprites.h"
#include "scenes/gameplay/GamePlayScene.h"

namespace scenes {

namespace {

// A light rim round a dark face: the rim shows on a dark background, the face on a light one,
// and the white label reads on the face whatever lies behind it.
constexpr eng::Color kRim{1, 1, 1, 0.7f};
constexpr eng::Color kFace{0, 0, 0, 0.55f};
constexpr float kRimWidth = 4;

/// A round control of the given size: the rim on the object (it takes the pointer and shows the
/// press) and the face inside it on a child "Face", which is returned.
eng::SceneObject* RoundControl(eng::World& world, eng::SceneObject* o, float size, eng::Selectable& control) {
  auto* rim = AddImage(o, kRim);
  rim->sprite = art::Disc();
  control.targetGraphic = eng::Ref<eng::Graphic>(rim);
  auto* face = UiObject(world, "Face", o, {0, 0}, {size - 2 * kRimWidth, size - 2 * kRimWidth}, {0.5f, 0.5f});
  auto* image = AddImage(face, kFace);
  image->sprite = art::Disc();
  image->raycastTarget = false;
  return face;
}

/// A round button holding a key (and an axis when named) while a finger is on it.
eng::SceneObject* KeyButton(eng::World& world, const char* name, eng::SceneObject* parent, eng::Vec2 pos, float size,
                            const char* label, eng::KeyCode key, const std::string& axis) {
  auto* o = UiObject(world, name, parent, pos, {size, size}, {1, 0});
  auto* button = o->AddComponent<kit::TouchButton>();
  eng::SceneObject* face = RoundControl(world, o, size, *button);
  auto* text = UiObject(world, "Label", face, {0, 0}, {0, 0});
  text->GetComponent<eng::UiRect>()->Stretch();
  AddText(text, label, 22, eng::Colors::White);
  button->key = key;
  button->axisName = axis;
  return o;
}

/// With a keyboard, a key cap over a button says which key works it too.
void KeyHint(eng::World& world, eng::SceneObject* button, const char* key) {
  auto* cap = UiObject(world, "KeyHint", button, {0, 4}, {34, 34}, {0.5f, 1});
  eng::ui::AddSurface(cap, eng::ui::theme::kText, 7, 3)->raycastTarget = false;
  AddText(eng::ui::Stretched(world, "Key", cap), key, eng::ui::theme::kHeadingSize, eng::ui::theme::kPanelSolid,
          eng::TextAlignment::MiddleCenter, eng::FontFace::Bold);
  cap->SetActive(!eng::Input::touchSupported());
}

}  // namespace

void BuildController(eng::World& world, eng::Scene&) {
  auto* canvas = world.CreateObject("TouchControls");
  canvas->AddComponent<eng::Canvas>()->sortOrder = 0;

  // Below everything else on the canvas, so the buttons take their own presses first.
  auto* pad = UiObject(world, "LookPad", canvas, {0, 0}, {640, 720}, {1, 0});
  AddImage(pad, eng::Colors::Clear);
  pad->AddComponent<kit::Touchpad>();

  auto* stick = UiObject(world, "Joystick", canvas, {50, 50}, {230, 230});
  auto* joystick = stick->AddComponent<kit::Joystick>();
  RoundControl(world, stick, 230, *joystick);
  auto* knob = UiObject(world, "Knob", stick, {0, 0}, {96, 96}, {0.5f, 0.5f});
  AddImage(knob, {1, 1, 1, 0.7f})->sprite = art::Disc();
  knob->GetComponent<eng::Image>()->raycastTarget = false;
  joystick->knob = knob->GetComponent<eng::UiRect>();
  joystick->movementRange = 80;
  joystick->horizontalAxis = Vesk::Data::Input_Horizontal;
  joystick->verticalAxis = Vesk::Data::Input_Vertical;

  auto* jump = KeyButton(world, "JumpButton", canvas, {-40, 40}, 110, "Jump", eng::KeyCode::Space,
                         Vesk::Data::Input_Jump);
  auto* sprint = KeyButton(world, "SprintButton", canvas, {-60, 170}, 90, "Run", eng::KeyCode::LeftShift,
                           Vesk::Data::Input_Sprint);
  // The tool key shows only in barber mode (the HUD switches it).
  auto* tool = KeyButton(world, "ToolButton", canvas, {-170, 40}, 110, "Tool", eng::KeyCode::F, "");
  KeyHint(world, tool, "F");
  tool->SetActive(false);

  // The HUD of the gameplay scene below hides and shows these.
  Vesk::GameManager* game = Vesk::GameManager::instance.Get();
  Vesk::UiManager* hud = game ? game->UI.Get() : nullptr;
  if (!hud) return;
  hud->contollerCnvs = canvas;
  hud->movementkeys = {stick, jump, sprint};
  hud->toolBTN = tool;
}

}  // namespace scenes
