#include "game/Scripts/Ads/AnalyticsManager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Scripts/Ads/Guarded.h"
#include "game/Scripts/Ads/PersistentSingleton.h"
#include "kits/services/Services.h"

namespace {

using Json = nlohmann::ordered_json;

// Takes the member when it has the field's type; a wrong type keeps the default.
template <class T>
void Member(const Json& object, const char* name, T& field) {
  auto it = object.find(name);
  if (it == object.end()) return;
  bool typed;
  if constexpr (std::is_same_v<T, bool>) {
    typed = it->is_boolean();
  } else {
    typed = it->is_number();
  }
  if (typed) {
    field = it->template get<T>();
  } else {
    eng::Log::Warning(std::string("Remote config GameData: ") + name + " has the wrong type, default kept");
  }
}

}  // namespace

std::string AnalyticsManager::GameDataConfig::ToJson() const {
  Json j;
  j["isInternetPanel"] = isInternetPanel;
  j["isTimerAd"] = isTimerAd;
  j["timerValue"] = timerValue;
  j["showBannerAd"] = showBannerAd;
  j["showMrecAd"] = showMrecAd;
  j["showAppOpenAds"] = showAppOpenAds;
  j["showAppOpenAdsOnResume"] = showAppOpenAdsOnResume;
  j["showInterstitialAd"] = showInterstitialAd;
  j["showRewardedInterstitialAd"] = showRewardedInterstitialAd;
  return j.dump();
}

std::optional<AnalyticsManager::GameDataConfig> AnalyticsManager::GameDataConfig::FromJson(
    const std::string& text, const GameDataConfig& inForce, std::string& error) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "GameData is not valid JSON";
    return std::nullopt;
  }
  if (!j.is_object()) {
    error = std::string("GameData is not a JSON object but ") + j.type_name();
    return std::nullopt;
  }
  GameDataConfig r;
  Member(j, "isInternetPanel", r.isInternetPanel);
  Member(j, "isTimerAd", r.isTimerAd);
  double timer = r.timerValue;
  Member(j, "timerValue", timer);
  Member(j, "showBannerAd", r.showBannerAd);
  Member(j, "showMrecAd", r.showMrecAd);
  Member(j, "showAppOpenAds", r.showAppOpenAds);
  Member(j, "showAppOpenAdsOnResume", r.showAppOpenAdsOnResume);
  Member(j, "showInterstitialAd", r.showInterstitialAd);
  Member(j, "showRewardedInterstitialAd", r.showRewardedInterstitialAd);
  // A period of 0 would show an ad every step, an infinite one never ends.
  if (std::isfinite(timer) && timer >= kMinTimerValue && timer <= 1e9) {
    r.timerValue = float(timer);
  } else {
    eng::Log::Warning("Remote config GameData: timerValue " + eng::FormatNumber(timer) +
                      " is not a usable period, " + eng::FormatNumber(inForce.timerValue) + " kept");
    r.timerValue = inForce.timerValue;
  }
  return r;
}

const AnalyticsManager::GameDataConfig* AnalyticsManager::Switches() {
  if (AnalyticsManager* m = Instance.Get()) return &m->_GameData;
  eng::Log::Warning("AnalyticsManager not found: the remote switches are skipped");
  return nullptr;
}

void AnalyticsManager::OnCreate() { BecomePersistentInstance(Instance, this); }

void AnalyticsManager::BootStart() {
  bootStarted = true;
  GameDataJson = _GameData.ToJson();
  InitializeFirebaseAndRemoteConfig();
}

void AnalyticsManager::InitializeFirebaseAndRemoteConfig() {
  kit::Services::Analytics().CheckDependencies(Guarded(this, [](AnalyticsManager& m, kit::DependencyResult r) {
    if (!r.error.empty()) {
      m.firebaseInitialized = false;
      eng::Log::Error(r.error);
      return;
    }
    if (r.status != kit::DependencyStatus::Available) {
      m.firebaseInitialized = false;
      eng::Log::Error(std::string("Firebase initialization failed: ") + kit::DependencyStatusName(r.status));
      return;
    }
    m.firebaseInitialized = true;
    eng::Log::Info("Firebase initialized successfully.");
    m.FetchRemoteConfigAsync();
  }));
}

void AnalyticsManager::FetchRemoteConfigAsync() {
  std::map<std::string, std::string> defaults{{GameData, _GameData.ToJson()}};
  kit::Services::RemoteConfig().SetDefaults(
      defaults, Guarded(this, [](AnalyticsManager& m, std::optional<std::string> error) {
        if (error) {
          eng::Log::Error(*error);
          return;
        }
        eng::Log::Info("Default Remote Config values set.");
        m.FetchAndActivateRemoteConfigAsync();
      }));
}

void AnalyticsManager::FetchAndActivateRemoteConfigAsync() {
  auto fail = [](const std::string& message) { eng::Log::Error("Remote config fetch error: " + message); };
  kit::Services::RemoteConfig().Fetch(0, Guarded(this, [fail](AnalyticsManager& m, std::optional<std::string> error) {
    if (error) return fail(*error);
    eng::Log::Info("Remote config fetch called.");
    kit::Services::RemoteConfig().Activate(
        Guarded(&m, [fail](AnalyticsManager& m2, std::optional<std::string> activateError, bool activated) {
          if (activateError) return fail(*activateError);
          eng::Log::Info(std::string("Remote config activated: ") + eng::FormatBool(activated));
          m2.ApplyRemoteValue();
        }));
  }));
}

void AnalyticsManager::ApplyRemoteValue() {
  std::string text = kit::Services::RemoteConfig().GetValue(GameData);
  if (text.empty()) {
    eng::Log::Warning("Remote config GameData was empty or malformed.");
    return;
  }
  GameDataJson = text;
  std::string error;
  std::optional<GameDataConfig> record = GameDataConfig::FromJson(GameDataJson, _GameData, error);
  if (!record) {
    eng::Log::Error("Remote config fetch error: " + error);
    return;
  }
  _GameData = *record;
  OnConfigsUpdated.Invoke();
  eng::Log::Info("Fetched GameData: " + GameDataJson);
}

bool AnalyticsManager::Initialised() const {
  if (!firebaseInitialized) eng::Log::Info("Firebase is not initialized");
  return firebaseInitialized;
}

void AnalyticsManager::SendCustomEvent(const std::string& _event) {
  if (Initialised()) kit::Services::Analytics().LogEvent(_event);
}

void AnalyticsManager::LogCustomEvent(const std::string& eventName, const kit::EventParameters& parameters) {
  if (Initialised()) kit::Services::Analytics().LogEvent(eventName, parameters);
}

void AnalyticsManager::LogNonFatalError(const std::string&) { Initialised(); }

void AnalyticsManager::LogCustomMessage(const std::string&) { Initialised(); }
