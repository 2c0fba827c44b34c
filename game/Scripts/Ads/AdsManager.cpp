/*
 * Joins the remote switches, the ad wrapper and the pacing manager. The instance listens for
 * OnConfigsUpdated, and that event starts the ad network through the wrapper. Banner and
 * medium-rectangle calls go straight to the wrapper and do nothing without one. Full-screen calls
 * first need the pacing manager, whose OnAdStarted() must run before the wrapper shows anything.
 * Listener ids are kept so that OnDestroy can take back what was registered.
 */
#include "game/Scripts/Ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Scripts/Ads/AdCounterManager.h"
#include "game/Scripts/Ads/AnalyticsManager.h"
#include "game/Scripts/Ads/DataConstants.h"
#include "game/Scripts/Ads/Guarded.h"
#include "game/Scripts/Ads/PersistentSingleton.h"

void AdsManager::OnCreate() {
  if (!BecomePersistentInstance(Instance, this)) return;
  // At creation, not at the first frame: a boot started in the same frame cannot
  // raise its event before the facade listens.
  Subscribe();
}

void AdsManager::OnStart() { Subscribe(); }

void AdsManager::Subscribe() {
  // Called at creation and again at start, so an AnalyticsManager that appears between the two is
  // still found. The flag stops the second call from adding a duplicate listener, and the instance
  // test keeps out a copy that did not become the instance.
  if (subscribed || Instance.Get() != this) return;
  AnalyticsManager* analytics = AnalyticsManager::Instance.Get();
  if (!analytics) return;
  configsListener = analytics->OnConfigsUpdated.AddListener(
      Guarded(this, [](AdsManager& m) { m.HandleConfigsUpdated(); }));
  subscribed = true;
}

void AdsManager::OnDestroy() {
  // Without a subscription configsListener is still its initial 0 and not an id that was handed
  // out, hence the test of the flag.
  if (AnalyticsManager* analytics = AnalyticsManager::Instance.Get(); analytics && subscribed) {
    analytics->OnConfigsUpdated.RemoveListener(configsListener);
  }
  if (AdmobAdsManager* wrapper = admobManager.Get()) {
    for (auto id : sdkListeners) wrapper->OnAdSdkInitialized.RemoveListener(id);
  }
}

void AdsManager::HandleConfigsUpdated() { InitializeAdNetwork(); }

void AdsManager::InitializeAdNetwork() {
  AdmobAdsManager* wrapper = admobManager.Get();
  if (!wrapper) {
    eng::Log::Error("No ad managers assigned! Ads will not function.");
    return;
  }
  // Every start subscribes again: a second start reports its end twice.
  sdkListeners.push_back(wrapper->OnAdSdkInitialized.AddListener(
      Guarded(this, [](AdsManager& m, bool success) { m.HandleSDKInitialized(success); })));
  // Runs after the listener is added, so a result raised inside this call is heard too.
  wrapper->Initialize();
  eng::Log::Info("Initializing AdMob");
}

void AdsManager::HandleSDKInitialized(bool success) {
  eng::Log::Info(success ? "SDK Initialized" : "SDK not Initialized");
}

AdCounterManager* AdsManager::Pacing() {
  AdCounterManager* pacing = AdCounterManager::Instance.Get();
  if (!pacing) eng::Log::Warning("AdCounterManager not found: the full-screen ad is not shown");
  return pacing;
}

void AdsManager::ShowBannerAd() {
  if (auto* w = admobManager.Get()) w->ShowBannerAd();
}

void AdsManager::HideBannerAd() {
  if (auto* w = admobManager.Get()) w->HideBannerAd();
}

void AdsManager::ShowMRecAd() {
  if (auto* w = admobManager.Get()) w->ShowMrecAd();
}

void AdsManager::HideMRecAd() {
  if (auto* w = admobManager.Get()) w->HideMrecAd();
}

bool AdsManager::IsAppOpenAvailable() const {
  auto* w = admobManager.Get();
  return w && w->IsAppOpenAvailable();
}

bool AdsManager::IsInterstitialAvailable() const {
  auto* w = admobManager.Get();
  return w && w->IsInterstitialAvailable();
}

bool AdsManager::IsRewardedVideoAvailable() const {
  auto* w = admobManager.Get();
  return w && w->IsRewardedVideoAvailable();
}

bool AdsManager::ShowAppOpenAd() {
  AdmobAdsManager* w = admobManager.Get();
  // True here means that there is nothing for the caller to log, not that an ad was shown.
  if (!w || !IsAppOpenAvailable()) return true;
  AdCounterManager* pacing = Pacing();
  if (!pacing) return false;
  pacing->OnAdStarted();
  w->ShowAppOpenAd();
  return true;
}

bool AdsManager::ShowInterstitialAd() {
  AdmobAdsManager* w = admobManager.Get();
  if (!w) {
    eng::Log::Warning("AdMob manager not assigned!");
    return true;
  }
  // Raised before the wrapper is called, so the flag is already in place when the next resume
  // comes.
  DataConstants::skipNextAppOpenAd = true;
  AdCounterManager* pacing = Pacing();
  if (!pacing) return false;
  pacing->OnAdStarted();
  w->ShowInterstitialAd();
  return true;
}

bool AdsManager::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailure) {
  AdmobAdsManager* w = admobManager.Get();
  if (!w) {
    eng::Log::Warning("AdmobAdsManager not assigned!");
    // The failure travels through the callback, and true keeps the caller from logging it as well.
    // The test is needed because calling an empty std::function throws.
    if (onFailure) onFailure();
    return true;
  }
  // Read once, so the branch below acts on the same answer as this check. A rewarded video goes
  // first: with no video but a rewarded interstitial ready, this is false, the check passes and
  // the else branch shows the interstitial.
  bool rewarded = w->IsRewardedVideoAvailable();
  if (!rewarded && !w->IsRewardedInterstitialAvailable()) {
    // Neither kind is ready: the caller hears of it as of any ad that was not ready.
    if (onFailure) onFailure();
    return true;
  }
  DataConstants::skipNextAppOpenAd = true;
  AdCounterManager* pacing = Pacing();
  if (!pacing) return false;
  pacing->OnAdStarted();
  if (rewarded) {
    w->ShowRewardedAdIfReady(std::move(onSuccess), std::move(onFailure));
  } else {
    w->ShowRewardedInterstitialAdIfReady(std::move(onSuccess), std::move(onFailure));
  }
  return true;
}

void AdsManager::ShowDebugger() {
  if (auto* w = admobManager.Get()) w->ShowDebugger();
}
