/*
 * Builds the start-up screen: a title canvas, a hidden no-connection panel, a hidden loading
 * screen and one Splash component that gets pointers to the parts it has to change. BuildSplash
 * makes the canvas and the component before the panels, because both helpers parent their widgets
 * to the one and fill fields of the other. Nothing here shows a panel or moves the slider.
 */
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/frontend/Splash.h"
#include "scenes/PersistentAudio.h"
#include "scenes/WidgetKit.h"
#include "scenes/frontend/FrontEndScenes.h"
#include "scenes/frontend/ScreenParts.h"
#include "scenes/services/AdServices.h"

namespace scenes {

namespace {

using namespace frontend;

void InternetPanel(eng::World& world, eng::SceneObject* canvas, Splash& splash) {
  auto* panel = MenuPanel(world, "InternetPanel", canvas, {620, 240}, "No Internet Connection");
  Label(world, panel, "InternetMessage", "Fade Street needs the internet to start.\nTrying again...", {0, -20},
        {560, 110}, 26, eng::TextAlignment::MiddleCenter, kCentre);
  splash.InternetPanel = panel;
}

void LoadingScreen(eng::World& world, eng::SceneObject* canvas, Splash& splash) {
  // Alpha 0 adds no tint, so the title and its backdrop stay visible behind the bar.
  auto* screen = Cover(world, "LoadingScreen", canvas, {0, 0, 0, 0});
  // A rounded track with a gold fill, the percent at its right end and the message under it.
  splash.loadingSlider = AddSlider(world, "LoadingSlider", screen, {0, 150}, {720, 18}, theme::kGold, false,
                                   kBottomCentre);
  splash.loadingProgressText =
      Label(world, screen, "LoadingProgressText", "0%", {300, 184}, {120, 36}, theme::kHeadingSize,
            eng::TextAlignment::MiddleRight, kBottomCentre, eng::FontFace::Bold);
  // Caption and percent line up with the ends of the 720 wide track, at -360 and 360: the left
  // edge here is -260 - 200 / 2, the right edge above is 300 + 120 / 2.
  Label(world, screen, "LoadingCaption", "Loading", {-260, 184}, {200, 36}, theme::kHeadingSize,
        eng::TextAlignment::MiddleLeft, kBottomCentre, eng::FontFace::SemiBold);
  splash.loadingMessageText = Label(world, screen, "LoadingMessageText", "", {0, 104}, {900, 36}, theme::kBodySize,
                                    eng::TextAlignment::MiddleCenter, kBottomCentre);
  splash.loadingMessageText->color = theme::kTextMuted;
  splash.loadingScreen = screen;
}

}  // namespace

void BuildSplash(eng::World& world, eng::Scene&) {
  EnsureAudioManager(world);
  // The persistent ad side: the gate starts the analytics boot once it opens.
  MakeAdServices(world);
  auto* canvas = TitleScreen(world, "SplashCanvas");
  auto* splash = world.CreateObject("Splash")->AddComponent<Splash>();
  InternetPanel(world, canvas, *splash);
  LoadingScreen(world, canvas, *splash);
}

}  // namespace scenes
