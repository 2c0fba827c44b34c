/*
 * Asks the ad wrapper for the medium rectangle on enable, if the remote switch allows it, and
 * hides it on disable.
 */
#include "game/Scripts/Ads/MRECViewer.h"

#include "game/Scripts/Ads/AdsManager.h"
#include "game/Scripts/Ads/AnalyticsManager.h"

namespace {

AdmobAdsManager* Wrapper() {
  AdsManager* ads = AdsManager::Instance.Get();
  return ads ? ads->admobManager.Get() : nullptr;
}

}  // namespace

void MRECViewer::OnEnable() {
  const auto* switches = AnalyticsManager::Switches();
  AdmobAdsManager* wrapper = Wrapper();
  if (!switches || !switches->showMrecAd || !wrapper) return;
  wrapper->ShowMrecAd();
  shown = true;
}

void MRECViewer::OnDisable() {
  const auto* switches = AnalyticsManager::Switches();
  AdmobAdsManager* wrapper = Wrapper();
  bool switchOn = switches && switches->showMrecAd;
  // The shown flag covers a switch turned off in the meantime: the rectangle is still hidden.
  if (wrapper && (shown || switchOn)) wrapper->HideMrecAd();
  shown = false;
}
