/*
 * Passes the game's ad requests on to AdsManager and turns a rewarded video's result into a
 * notice. The banner and interstitial calls consult the remote switches first, and a switch that
 * is off ends the request without a log line. The rewarded call reads no switch; its callbacks
 * lead to RewardedNotify.
 */
#include "game/Scripts/Ads/AdsFunction.h"

#include "engine/core/Log.h"
#include "game/Scripts/Ads/AdsManager.h"
#include "game/Scripts/Ads/AnalyticsManager.h"
#include "game/Scripts/Ads/Guarded.h"
#include "game/Scripts/Ads/RewardedNotify.h"

void AdsFunction::OnCreate() {
  if (!Instance) Instance = this;
}

void AdsFunction::ShowBannerAd() {
  const auto* switches = AnalyticsManager::Switches();
  if (switches && !switches->showBannerAd) return;
  AdsManager* ads = AdsManager::Instance.Get();
  if (!switches || !ads) {
    eng::Log::Info("Banner ad not found...");
    return;
  }
  ads->ShowBannerAd();
}

void AdsFunction::ShowAd() {
  const auto* switches = AnalyticsManager::Switches();
  if (switches && !switches->showInterstitialAd) return;
  AdsManager* ads = AdsManager::Instance.Get();
  // An interstitial that is not ready is passed over without a log line, because the && stops
  // before the show call.
  if (!switches || !ads || (ads->IsInterstitialAvailable() && !ads->ShowInterstitialAd())) {
    eng::Log::Info("Interstisial ad not found...");
  }
}

void AdsFunction::RewardedAd() {
  AdsManager* ads = AdsManager::Instance.Get();
  if (!ads) {
    eng::Log::Info("Rewarded ad not found...");
    return;
  }
  if (!ads->IsRewardedVideoAvailable()) {
    eng::Log::Info("No Video Available");
    return;
  }
  bool forwarded = ads->ShowRewardedAd(Guarded(this, [](AdsFunction& f) { f.OnCallback_Complete(); }),
                                       Guarded(this, [](AdsFunction& f) { f.OnCallback_Failed(); }));
  // False comes back before either callback is handed on, so this line is then the only sign of
  // the request.
  if (!forwarded) eng::Log::Info("Rewarded ad not found...");
}

void AdsFunction::OnCallback_Complete() {
  if (RewardedNotify* notify = RewardedNotify::Instance.Get()) notify->MessageSuccessful();
}

void AdsFunction::OnCallback_Failed() {
  if (RewardedNotify* notify = RewardedNotify::Instance.Get()) notify->MessageFailed();
}
