#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/Splash.h"
#include "tests/support/TestLog.h"

namespace test {

/// A splash component with its panel, loading screen, bar and texts, and a "MainMenu"
/// stand-in that holds one object, "Menu", and counts its loads. Everything is wired
/// before the first frame; the rig must outlive the loads it counts.
struct SplashRig {
  explicit SplashRig(eng::World& world) : world(world) {
    world.RegisterScene("MainMenu", [this](eng::World& w, eng::Scene&) {
      w.CreateObject("Menu");
      ++menuLoads;
    });
    auto* root = world.CreateObject("Splash");
    splash = root->AddComponent<Splash>();
    panel = Hidden("InternetPanel");
    screen = Hidden("LoadingScreen");
    slider = Part("LoadingSlider")->AddComponent<eng::Slider>();
    percent = Part("LoadingProgressText")->AddComponent<eng::Text>();
    message = Part("LoadingMessageText")->AddComponent<eng::Text>();
    splash->InternetPanel = panel;
    splash->loadingScreen = screen;
    splash->loadingSlider = slider;
    splash->loadingProgressText = percent;
    splash->loadingMessageText = message;
  }

  bool MenuLoaded() const { return menuLoads > 0; }
  bool SplashGone() const { return !splash.IsValid(); }

  /// Runs frames until the menu is there or the seconds of game time passed; the game time it took.
  float RunUntilMenu(float seconds) {
    const double start = world.clock().scaledTime;
    for (int i = 0; i < int(std::ceil(seconds * 60)) && !MenuLoaded(); ++i) {
      world.RunFrames(1);
      if (!MenuLoaded()) {
        seen.push_back({float(world.clock().scaledTime - start), message->text, percent->text, slider->value()});
      }
    }
    return float(world.clock().scaledTime - start);
  }

  struct Seen {
    float time;
    std::string message, percent;
    float bar;
  };

  eng::World& world;
  eng::Ref<Splash> splash;
  eng::SceneObject* panel = nullptr;
  eng::SceneObject* screen = nullptr;
  eng::Slider* slider = nullptr;
  eng::Text* percent = nullptr;
  eng::Text* message = nullptr;
  int menuLoads = 0;
  std::vector<Seen> seen;  ///< what the loading screen showed after each frame

 private:
  eng::SceneObject* Hidden(const std::string& name) {
    auto* o = world.CreateObject(name);
    o->SetActive(false);
    return o;
  }
  eng::SceneObject* Part(const std::string& name) {
    auto* o = world.CreateObject(name);
    o->transform()->SetParent(screen->transform());
    return o;
  }
};

}  // namespace test
