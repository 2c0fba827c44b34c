#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/Scripts/Managers/ActivityManger.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/TimelineSystem/TimelineContoller.h"
#include "game/TimelineSystem/TimelineEvents.h"
#include "game/frontend/Tutorail.h"
#include "kits/timeline/TimelineDirector.h"
#include "scenes/SceneKit.h"
#include "scenes/WidgetKit.h"
#include "scenes/gameplay/StreetLife.h"

namespace scenes::gameplay {

namespace {

using Vesk::Timeline::TimelineContoller;
using Vesk::Timeline::TimelineEvents;

constexpr const char* kHowToPlay =
    "Walk with the joystick or W A S D, run with Run or Left Shift.\n"
    "Look around by dragging on the right half of the screen.\n"
    "When the crosshair turns green, the action button uses what it is on.\n"
    "Open your shop with the toggle under the coins: customers take your chairs\n"
    "and couches. Use the head of a seated customer to cut the hair.\n"
    "The phone rings with jobs around town; cars stop for you, mind the street.";

/// The tutorial's panel over everything, hidden: a shade over the whole screen (so that nothing
/// under it takes a press) holding the text and the button that resumes the game and ends the tutorial.
Tutorail* Tutorial(eng::World& world) {
  auto* canvas = world.CreateObject("TutorialCanvas");
  canvas->AddComponent<eng::Canvas>()->sortOrder = 30;
  auto* panel = UiObject(world, "TutorialPanel", canvas, {0, 0}, {0, 0});
  panel->GetComponent<eng::UiRect>()->Stretch();
  AddImage(panel, {0, 0, 0, eng::ui::theme::kDim});
  auto* box = UiObject(world, "TutorialBox", panel, {0, 0}, {860, 440}, kCentre);
  eng::ui::AddSurface(box, eng::ui::theme::kPanelSolid);
  eng::ui::Label(world, box, "Title", "Welcome to Fade Street", {0, -16}, {800, 44}, eng::ui::theme::kTitleSize,
                 eng::TextAlignment::MiddleCenter, kTopCentre, eng::FontFace::Bold);
  eng::ui::Label(world, box, "Text", kHowToPlay, {0, 16}, {780, 260}, 20, eng::TextAlignment::MiddleLeft, kCentre);
  eng::Button* done = AddButton(world, "TutorialDoneButton", box, {0, 28}, {220, 60}, eng::ui::theme::kPrimary,
                                "Got it", kBottomCentre);
  eng::ui::SetIcon(world, *done, eng::ui::icons::kCheck);
  panel->SetActive(false);

  auto* tutorial = world.CreateObject("Tutorail")->AddComponent<Tutorail>();
  tutorial->CompPanel = panel;
  done->onClick.AddBound([tutorial = eng::Ref<Tutorail>(tutorial), panel = eng::Ref<eng::SceneObject>(panel)] {
    if (eng::SceneObject* p = panel.Get()) p->SetActive(false);
    if (Tutorail* t = tutorial.Get()) {
      t->Fun(1);
      t->End();
    }
  });
  return tutorial;
}

/// A rising three-note chime under the fly-in.
eng::AudioClipPtr ArrivalChime() {
  eng::MelodyVoice voice{eng::Waveform::Triangle, 0.25f, {0.01f, 0.2f, 0.5f, 0.4f}, {{67, 1}, {71, 1}, {74, 2}}};
  return eng::AudioSynth::Melody({"ArrivalChime", 100, {voice}});
}

/// A sign over the street west of the shop, turned towards the fly-in, shown during it.
eng::SceneObject* WelcomeSign(eng::World& world, eng::SceneObject* parent) {
  auto* sign = Child(world, "WelcomeSign", parent, {-13, 6.5f, -20});
  sign->transform()->SetEulerAngles({0, 35, 0});
  BoxObject(world, "Board", sign, {0, 0, 0}, {7, 1.2f, 0.15f}, Lit({0.8f, 0.22f, 0.18f}), Body::None);
  BoxObject(world, "Light", sign, {0, 0, -0.09f}, {6.4f, 0.2f, 0.02f}, Glowing({1, 0.9f, 0.6f}), Body::None);
  for (float side : {-3.3f, 3.3f}) {
    BoxObject(world, "Rope", sign, {side, 2.5f, 0}, {0.04f, 4, 0.04f}, Lit({0.2f, 0.2f, 0.2f}), Body::None);
  }
  return sign;
}

eng::Quat Towards(eng::Vec3 from, eng::Vec3 to) { return eng::LookRotation(to - from); }

/// The first arrival in town: from high over the street west of the shop, the camera swoops
/// down to the player's eyes, looking at the shop. 3.3 s, of which the controller plays 2.8:
/// it ends, and the tutorial freezes the game, before the first-run task panel is due at 3 s.
TimelineContoller* ArrivalCutscene(eng::World& world, const eng::Transform& playerEye) {
  auto* root = world.CreateObject("ArrivalCutscene");
  // Inactive while it is wired: its creation and activation steps see their references.
  root->SetActive(false);
  auto* content = Child(world, "ArrivalContent", root);
  eng::SceneObject* sign = WelcomeSign(world, content);
  auto* cameraObject = Child(world, "ArrivalCamera", root);
  cameraObject->tag = "MainCamera";
  cameraObject->SetActive(false);
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = 300;
  auto* sound = Child(world, "ArrivalSound", root)->AddComponent<eng::AudioSource>();

  const eng::Vec3 shop{0, 2, -12};
  const eng::Vec3 high{-46, 24, -52}, low{-20, 7, -36};
  auto timeline = std::make_shared<kit::Timeline>();
  timeline->length = 3.3;
  timeline->transforms.push_back({camera->transform(),
                                  {{0, high, Towards(high, shop)},
                                   {1.6, low, Towards(low, shop)},
                                   {2.8, playerEye.position(), playerEye.rotation()}}});
  timeline->activations.push_back({sign, {{0.4, 3.3}}});
  timeline->audio.push_back({sound, {{0, ArrivalChime()}}});
  kit::SignalMarker whoosh;
  whoosh.time = 1.6;
  whoosh.signal.AddBound([] {
    if (Vesk::SoundEffects* effects = Vesk::SoundEffects::instance.Get()) effects->PlaySound(effects->swipe);
  });
  timeline->signals.push_back({{whoosh}});

  auto* director = root->AddComponent<kit::TimelineDirector>();
  director->timeline = timeline;
  auto* events = root->AddComponent<TimelineEvents>();
  events->container = content;
  events->camTimeline = camera;
  events->audioSource = sound;
  auto* controller = root->AddComponent<TimelineContoller>();
  controller->playableDirector = director;
  controller->events = events;
  root->SetActive(true);
  return controller;
}

}  // namespace

void BuildFirstRun(eng::World& world, ActivityManger& bootstrap, const eng::Transform& playerEye) {
  Tutorail* tutorial = Tutorial(world);
  bootstrap.tutorail = tutorial;
  TimelineContoller* arrival = ArrivalCutscene(world, playerEye);
  // The tutorial follows the fly-in, with the game frozen until its button.
  arrival->events->endEvent.AddBound([tutorial = eng::Ref<Tutorail>(tutorial)] {
    if (Tutorail* t = tutorial.Get()) {
      t->Setup_Tutorail(0);
      t->Fun(0);
    }
  });
  bootstrap.onceEvent.AddBound([arrival = eng::Ref<TimelineContoller>(arrival)] {
    if (TimelineContoller* c = arrival.Get()) c->PlayTimeline();
  });
}

}  // namespace scenes::gameplay
