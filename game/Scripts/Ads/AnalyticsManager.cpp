/*
 * Runs the boot as a chain of callbacks: dependency check, defaults, fetch, activation, then
 * reading the remote text into the switches. Each step starts the next only on success, so a
 * failure logs an error and leaves the switches as they were. Once a new record is in place
 * OnConfigsUpdated is raised, which is what sets AdsManager going. Event logging depends only on
 * the dependency check, not on the remote values.
 */
#include "game/Scripts/Ads/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Scripts/Ads/Guarded.h"
#include "game/Scripts/Ads/PersistentSingleton.h"
#include "kits/services/Services.h"

namespace {

// A record of every switch takes about 210 bytes; a remote text of any length costs the log no more.
constexpr size_t kLoggedBytes = 256;

// The text, or its first kLoggedBytes bytes (never a part of a character) and its length.
std::string LogPrefix(const std::string& text) {
  if (text.size() <= kLoggedBytes) return text;
  // Steps back while the first byte to be dropped is a UTF-8 continuation byte. If a three-byte
  // character fills bytes 255 to 257, text[256] is a continuation and text[255] is not, so the cut
  // ends at 255 and the whole character is left out.
  size_t cut = kLoggedBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

const AnalyticsManager::GameDataConfig* AnalyticsManager::Switches() {
  // Points at the live record and not at a copy: a later remote update changes what the caller
  // reads through it, and it must not be kept beyond the manager's life.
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
    // An error text takes precedence over the status. Either way the boot ends here and nothing is
    // fetched.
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
  // The defaults are the switches in force, written under the same key that ApplyRemoteValue
  // reads.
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
    // The second wait needs a guard of its own: m is only known to exist while this callback runs,
    // and the component may go before the activation answers.
    kit::Services::RemoteConfig().Activate(
        Guarded(&m, [fail](AnalyticsManager& m2, std::optional<std::string> activateError, bool activated) {
          if (activateError) return fail(*activateError);
          // A false value without an error is not a failure; the remote value is read and applied
          // all the same.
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
  // The record is replaced whole and before the event, so listeners that call Switches() see the
  // new values. A text that is empty or refused returns earlier, leaving the old record in force
  // and the event unraised.
  _GameData = *record;
  OnConfigsUpdated.Invoke();
  eng::Log::Info("Fetched GameData: " + LogPrefix(GameDataJson));
}

bool AnalyticsManager::Initialised() const {
  // While this is false, SendCustomEvent and LogCustomEvent drop their events; nothing is queued
  // for later.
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
