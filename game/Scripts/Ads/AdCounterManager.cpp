/*
 * Runs the countdown to the timed interstitial and decides on resume whether an app-open ad is
 * due. isTimerRunning ties the two together: it is false from OnAdStarted, or from the moment the
 * countdown expires, until OnAdEnd.
 */
#include "game/Scripts/Ads/AdCounterManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/Scripts/Ads/AdsManager.h"
#include "game/Scripts/Ads/AnalyticsManager.h"
#include "game/Scripts/Ads/DataConstants.h"
#include "game/Scripts/Ads/PersistentSingleton.h"

void AdCounterManager::OnCreate() {
  if (!BecomePersistentInstance(Instance, this)) return;
  // Without the switches both flags stay false, which turns off the timed ad and the app-open ad
  // on resume.
  if (const auto* switches = AnalyticsManager::Switches()) {
    _isAppOpenAdOnResume = switches->showAppOpenAdsOnResume;
    _isTimerAd = switches->isTimerAd;
  }
}

void AdCounterManager::OnStart() {
  if (_isTimerAd) OnAdEnd();
}

float AdCounterManager::TimerValue() {
  if (const AnalyticsManager* analytics = AnalyticsManager::Instance.Get()) return analytics->_GameData.timerValue;
  // missingLogged is shared by the missing-manager warnings here, so one of them at most is
  // written per instance.
  if (!std::exchange(missingLogged, true)) {
    eng::Log::Warning("AdCounterManager: AnalyticsManager not found, the default period is used");
  }
  return AnalyticsManager::GameDataConfig{}.timerValue;
}

void AdCounterManager::OnAdStarted() {
  isTimerRunning = false;
  currentCounter = TimerValue();
}

void AdCounterManager::OnAdEnd() {
  isTimerRunning = true;
  currentCounter = TimerValue();
}

void AdCounterManager::OnPhysicsStep() {
  if (!isTimerRunning || !_isTimerAd) return;
  currentCounter -= eng::Time::DeltaTime();
  if (currentCounter > 0) return;
  // Stopped before the overlay opens, so later steps cannot open it again; OnAdEnd starts the next
  // period.
  isTimerRunning = false;
  AdsManager* ads = AdsManager::Instance.Get();
  eng::SceneObject* overlay = ViewAdMenuWithCounter.Get();
  if (ads && overlay && ads->IsInterstitialAvailable()) {
    overlay->SetActive(true);
    return;
  }
  if (!ads && !std::exchange(missingLogged, true)) eng::Log::Warning("AdCounterManager: AdsManager not found");
  // No ad could be offered, so the next attempt comes after another full period.
  OnAdEnd();
}

void AdCounterManager::OnAppPause(bool paused) {
  if (paused || !isTimerRunning || !_isAppOpenAdOnResume) return;
  // The skip flag works once: it is used up by the first resume that gets past the check above.
  if (DataConstants::skipNextAppOpenAd) {
    DataConstants::skipNextAppOpenAd = false;
    return;
  }
  if (AdsManager* ads = AdsManager::Instance.Get()) {
    ads->ShowAppOpenAd();
  } else if (!std::exchange(missingLogged, true)) {
    eng::Log::Warning("AdCounterManager: AdsManager not found");
  }
}
