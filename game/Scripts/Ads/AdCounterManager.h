#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

/// The single, persistent ad-pacing manager: the timed interstitial (a countdown of
/// the remote timerValue in game time, then the 3-2-1 overlay) and the app-open ad
/// when the app is resumed.
class AdCounterManager : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> ViewAdMenuWithCounter;
  float currentCounter = 0;
  bool isTimerRunning = false;
  static inline eng::Ref<AdCounterManager> Instance;

  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnAppPause(bool paused) override;
  /// Stops the countdown and resets it to the full period.
  void OnAdStarted();
  /// Restarts the countdown from the full period.
  void OnAdEnd();

 private:
  float TimerValue();
  bool _isTimerAd = false;
  bool _isAppOpenAdOnResume = false;
  bool missingLogged = false;
};
