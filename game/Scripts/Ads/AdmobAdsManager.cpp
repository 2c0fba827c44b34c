/*
 * Brings the ad wrapper up as a chain of callbacks: consent update, consent form if needed,
 * advertising service, first loads. Each stage is started from the result of the one before, and
 * an error ends the chain with a log line. OnDestroy releases what the formats hold, however far
 * the chain got.
 */
#include "game/Scripts/Ads/AdmobAdsManager.h"

#include "engine/core/Log.h"
#include "game/Scripts/Ads/Guarded.h"
#include "kits/services/Services.h"

void AdmobAdsManager::Initialize() { InitializeConsent(); }

// Asked afresh from the consent service on each call, so a change in consent takes effect at the
// next check; the service start and the view loads depend on it.
bool AdmobAdsManager::CanRequestAds() const { return kit::Services::Consent().CanRequestAds(); }

void AdmobAdsManager::InitializeConsent() {
  eng::Log::Info("Initializing consent management.");
  kit::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  parameters.consentDebugSettings.debugGeography = kit::DebugGeography::Disabled;
  parameters.consentDebugSettings.testDeviceHashedIds = {"SIMULATOR", developerDeviceHashedId};
  kit::Services::Consent().Update(parameters, Guarded(this, [](AdmobAdsManager& m, std::optional<kit::FormError> e) {
    m.OnConsentUpdate(std::move(e));
  }));
}

void AdmobAdsManager::OnConsentUpdate(std::optional<kit::FormError> updateError) {
  if (updateError) {
    eng::Log::Error("Failed to update consent information: " + updateError->message);
    // Neither the form nor the advertising service follows after a failed update; Initialize has
    // to be called again to restart the chain.
    return;
  }
  if (CanRequestAds()) {
    eng::Log::Info("Consent has already been gathered or is not required.");
    InitializeAdSdk();
    return;
  }
  eng::Log::Info("Consent not obtained and is required. Loading consent form.");
  LoadConsentForm();
}

void AdmobAdsManager::LoadConsentForm() {
  kit::Services::Consent().LoadAndShowConsentFormIfRequired(
      Guarded(this, [](AdmobAdsManager& m, std::optional<kit::FormError> e) { m.OnConsentFormResult(std::move(e)); }));
}

void AdmobAdsManager::OnConsentFormResult(std::optional<kit::FormError> showError) {
  if (showError) {
    eng::Log::Error("Failed to load and show consent form: " + showError->message);
    return;
  }
  eng::Log::Info("Consent form loaded and shown successfully.");
  // A form that closed without an error does not prove consent, so InitializeAdSdk checks
  // CanRequestAds once more.
  InitializeAdSdk();
}

void AdmobAdsManager::InitializeAdSdk() {
  if (!CanRequestAds()) {
    eng::Log::Error("Cannot initialize Google Mobile Ads SDK. Consent not obtained.");
    return;
  }
  // Set before Initialize, and so before the first ad requests are made.
  kit::Services::Ads().SetRequestConfiguration({testDeviceIds});
  eng::Log::Info("Initializing Google Mobile Ads SDK.");
  kit::Services::Ads().Initialize(
      Guarded(this, [](AdmobAdsManager& m, std::optional<kit::InitializationStatus> status) {
        m.OnAdSdkInitialization(std::move(status));
      }));
}

void AdmobAdsManager::OnAdSdkInitialization(std::optional<kit::InitializationStatus> initStatus) {
  if (!initStatus) {
    eng::Log::Error("Google Mobile Ads initialization failed.");
    return;
  }
  eng::Log::Info("Google Mobile Ads initialization complete.");
  // True only if every adapter reports Ready: one Ready and one not gives false, an empty list
  // gives true. The loop does not stop early, so each adapter's state is logged.
  bool ready = true;
  for (auto& [adapter, state] : initStatus->adapters) {
    eng::Log::Info("Adapter " + adapter + " status: " + kit::AdapterStateName(state));
    ready = ready && state == kit::AdapterState::Ready;
  }
  isAdSdkInitialized = ready;
  OnAdSdkInitialized.Invoke(ready);
  // The first loads are requested whether or not ready is true. The MREC is not among them; its
  // first LoadMrecAd or ShowMrecAd call requests it.
  LoadAppOpenAd();
  LoadBannerAd();
  LoadInterstitialAd();
  LoadRewardedAd();
  LoadRewardedInterstitialAd();
}

// Reports the loaded flags, not whether an ad can be shown right now; the availability methods ask
// that.
void AdmobAdsManager::LogAdStatuses() const {
  auto s = [](bool loaded) { return loaded ? "Loaded" : "Not Loaded"; };
  eng::Log::Info(std::string("Ad Statuses:\nAppOpen: ") + s(_isAppOpenAdLoaded) + "\nBanner: " + s(_isBannerAdLoaded) +
                 "\nMREC: " + s(_isMrecAdLoaded) + "\nInterstitial: " + s(_isInterstitialAdLoaded) +
                 "\nRewarded: " + s(_isRewardedAdLoaded) + "\nRewardedInterstitial: " +
                 s(_isRewardedInterstitialAdLoaded));
}

void AdmobAdsManager::ShowDebugger() {
  // The callback uses nothing of the manager, so it needs no Guarded wrapper.
  kit::Services::Ads().OpenAdInspector([](std::optional<kit::AdError> error) {
    if (error) {
      eng::Log::Error("Ad Inspector failed to open: " + error->message);
    } else {
      eng::Log::Info("Ad Inspector closed");
    }
  });
}

void AdmobAdsManager::OnDestroy() {
  eng::Log::Info("AdManager OnDestroy called. Cleaning up ad objects.");
  // A Destroy call returns at once when its format holds nothing, so formats that never loaded
  // need no check here.
  DestroyAppOpenAd();
  DestroyBannerAd();
  DestroyMrecAd();
  DestroyInterstitialAd();
  DestroyRewardedAd();
  DestroyRewardedInterstitialAd();
}
