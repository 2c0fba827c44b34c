#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"
#include "kits/services/ServiceSettings.h"

/// The app's first scene: a connectivity gate that lets the player in only after a
/// check succeeded (a failure, and the success after it, logged once each), then the analytics boot and "MainMenu" loading behind a loading
/// screen that lasts at least initialFakeLoadingDuration seconds.
class Splash : public eng::Component {
 public:
  /// The connectivity-check endpoint, the services' setting by default; empty: the local answer, online at once.
  std::string TestUrl = kit::ServiceSettings::Current().connectivityUrl;
  eng::Ref<eng::SceneObject> InternetPanel;
  eng::Ref<eng::SceneObject> loadingScreen;
  eng::Ref<eng::Text> loadingProgressText;
  eng::Ref<eng::Text> loadingMessageText;
  eng::Ref<eng::Slider> loadingSlider;
  float initialFakeLoadingDuration = 10.0f;
  std::vector<std::string> fakeLoadingMessages{
      "Initializing Game Engine...",       "Loading Character Models...",
      "Building World Environment...",     "Optimizing Game Performance...",
      "Configuring HUD Layout...",         "Loading Interactive Elements...",
      "Setting Up Player Controls...",     "Tuning Graphics for Maximum Quality...",
      "Syncing Physics with World Objects...", "Deploying Game Assets...",
      "Activating Quest System...",        "Loading Level Data...",
      "Calibrating Sound Effects...",      "Polishing Visual Effects...",
  };

  static constexpr float kRequestTimeout = 5;  ///< seconds a check may take
  static constexpr float kRetryDelay = 5;      ///< seconds between a failed check and the next

  void OnStart() override;
  /// Loads "MainMenu" behind the loading screen.
  void LoadMenu();
  /// The loading routine for scene sName.
  eng::Routine LoadMainMenuAsync(std::string sName);

 private:
  eng::Routine CheckConnection();
  /// Starts the analytics and remote-configuration boot; a missing manager is logged once and skipped.
  void StartAnalyticsBoot();
  /// Shows the fake progress p (0..1) on the bar and the percent text.
  void ShowProgress(float p);
  void ShowMessage(const std::string& message);
};
