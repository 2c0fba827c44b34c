#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Scripts/Ads/GameDataConfig.h"
#include "kits/services/AnalyticsService.h"

/// The single, persistent owner of the analytics service and the remote switches:
/// runs the boot (dependency check, remote defaults, fetch, activation) once per
/// run, holds the switches in force, and sends analytics events by name.
class AnalyticsManager : public eng::Component {
 public:
  /// The remote switches: the JSON of the remote key "GameData".
  using GameDataConfig = ::GameDataConfig;
  /// The shortest timed-interstitial period a remote value may set.
  static constexpr float kMinTimerValue = GameDataConfig::kMinTimerValue;

  static inline eng::Ref<AnalyticsManager> Instance;
  /// The switches in force, or null (logged) when there is no instance.
  static const GameDataConfig* Switches();

  eng::Event<> OnConfigsUpdated;
  std::string GameDataJson;
  GameDataConfig _GameData;

  bool BootStarted() const { return bootStarted; }
  bool FirebaseInitialized() const { return firebaseInitialized; }
  void SetFirebaseInitialized(bool value) { firebaseInitialized = value; }

  void OnCreate() override;
  /// Starts the boot; returns at its first wait. The caller learns nothing of its outcome.
  void BootStart();
  void SendCustomEvent(const std::string& _event);
  void LogCustomEvent(const std::string& eventName, const kit::EventParameters& parameters);
  void LogNonFatalError(const std::string& exception);
  void LogCustomMessage(const std::string& message);

 private:
  static constexpr const char* GameData = "GameData";
  void InitializeFirebaseAndRemoteConfig();
  void FetchRemoteConfigAsync();
  void FetchAndActivateRemoteConfigAsync();
  void ApplyRemoteValue();
  /// Logs the not-initialised line and returns false when the service is not up.
  bool Initialised() const;

  bool firebaseInitialized = false;
  bool bootStarted = false;
};
