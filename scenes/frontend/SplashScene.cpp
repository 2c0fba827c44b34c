#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"
#include "engine/ui/Slider.h"
#include "game/frontend/Splash.h"
#include "scenes/PersistentAudio.h"
#include "scenes/WidgetKit.h"
#include "scenes/frontend/FrontEndScenes.h"
#include "scenes/frontend/ScreenParts.h"

namespace scenes {

namespace {

using namespace frontend;

/// The connectivity-check endpoint of the settings file ("services" / "connectivityUrl"); empty when none is set.
std::string ConnectivityEndpoint() {
  const auto read = eng::JsonFile::Read(eng::DataFolder::Path() / "settings.json");
  if (read.status != eng::JsonFile::Status::Ok || !read.value.is_object()) return {};
  const auto section = read.value.find("services");
  if (section == read.value.end() || !section->is_object()) return {};
  const auto endpoint = section->find("connectivityUrl");
  return endpoint != section->end() && endpoint->is_string() ? endpoint->get<std::string>() : std::string();
}

void InternetPanel(eng::World& world, eng::SceneObject* canvas, Splash& splash) {
  auto* panel = MenuPanel(world, "InternetPanel", canvas, {620, 240}, "No Internet Connection");
  Label(world, panel, "InternetMessage", "Fade Street needs the internet to start.\nTrying again...", {0, -20},
        {560, 110}, 26, eng::TextAlignment::MiddleCenter, kCentre);
  splash.InternetPanel = panel;
}

void LoadingScreen(eng::World& world, eng::SceneObject* canvas, Splash& splash) {
  auto* screen = Cover(world, "LoadingScreen", canvas, {0, 0, 0, 0});
  splash.loadingSlider = AddSlider(world, "LoadingSlider", screen, {0, 150}, {820, 26}, kGreenButton, false,
                                   kBottomCentre);
  splash.loadingProgressText =
      Label(world, screen, "LoadingProgressText", "0%", {0, 186}, {200, 40}, 30, eng::TextAlignment::MiddleCenter,
            kBottomCentre);
  splash.loadingMessageText = Label(world, screen, "LoadingMessageText", "", {0, 100}, {900, 40}, 24,
                                    eng::TextAlignment::MiddleCenter, kBottomCentre);
  splash.loadingScreen = screen;
}

}  // namespace

void BuildSplash(eng::World& world, eng::Scene&) {
  EnsureAudioManager(world);
  auto* canvas = TitleScreen(world, "SplashCanvas");
  auto* splash = world.CreateObject("Splash")->AddComponent<Splash>();
  splash->TestUrl = ConnectivityEndpoint();
  InternetPanel(world, canvas, *splash);
  LoadingScreen(world, canvas, *splash);
}

}  // namespace scenes
