#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "kits/services/AdService.h"
#include "kits/services/ConsentService.h"

/// The one wrapper around the advertising and consent services: gathers consent,
/// initialises the advertising service, then loads, retries, shows and releases the
/// six ad formats (four full-screen, two views), telling the pacing manager and
/// analytics what the ads report. The game reaches it through AdsManager.
class AdmobAdsManager : public eng::Component {
 public:
  eng::Event<bool> OnAdSdkInitialized;
  bool IsAdSdkInitialized() const { return isAdSdkInitialized; }
  static inline eng::Event<bool> OnAppOpenAdStatusChanged;
  static inline eng::Event<bool> OnInterstitialAdStatusChanged;
  static inline eng::Event<bool> OnRewardedAdStatusChanged;
  static inline eng::Event<bool> OnRewardedInterstitialAdStatusChanged;

  // App Id
  std::string _appUnitId = "house-app";
  std::string _userTrackingDescription =
      "We will use your data to provide a better and personalized ad experience.";
  // AppOpen
  std::string _appOpenAdUnitId = "house-test/app-open";
  std::shared_ptr<kit::FullScreenAd> _appOpenAd;
  int32_t _appOpenAdRetryAttempt = 0;
  // Banner
  std::string _bannerAdUnitId = "house-test/banner";
  std::shared_ptr<kit::BannerView> _bannerView;
  kit::AdPosition _bannerAdPosition = kit::AdPosition::Top;
  // MREC
  std::string _mrecAdUnitId = "house-test/banner";
  std::shared_ptr<kit::BannerView> _mrecView;
  kit::AdPosition _mrecAdPosition = kit::AdPosition::Top;
  // Interstitial
  std::string _interstitialAdUnitId = "house-test/interstitial";
  std::shared_ptr<kit::FullScreenAd> _interstitialAd;
  int32_t _interstitialAdRetryAttempt = 0;
  // Rewarded
  std::string _rewardedAdUnitId = "house-test/rewarded";
  std::shared_ptr<kit::FullScreenAd> _rewardedAd;
  int32_t _rewardedAdRetryAttempt = 0;
  std::function<void()> _currentOnSuccess;
  // Rewarded Interstitial
  std::string _rewardedInterstitialAdUnitId = "house-test/rewarded-interstitial";
  std::shared_ptr<kit::FullScreenAd> _rewardedInterstitialAd;
  int32_t _rewardedInterstitialAdRetryAttempt = 0;
  // Test Devices
  std::vector<std::string> testDeviceIds{"YOUR_TEST_DEVICE_ID"};
  /// The developer device's hashed id in the consent debug settings (32 hexadecimal digits).
  std::string developerDeviceHashedId = "5F3A9C1E7B2D4086A1C3E5F7092B4D6E";

  bool _isAppOpenAdLoaded = false;
  bool _isBannerAdLoaded = false;
  bool _isMrecAdLoaded = false;
  bool _isInterstitialAdLoaded = false;
  bool _isRewardedAdLoaded = false;
  bool _isRewardedInterstitialAdLoaded = false;

  /// Consent first, then the advertising service, then the first loads; returns at once.
  void Initialize();
  bool CanRequestAds() const;

  void LoadAppOpenAd();
  bool IsAppOpenAvailable() const;
  void ShowAppOpenAd();
  void DestroyAppOpenAd();
  void LoadInterstitialAd();
  bool IsInterstitialAvailable() const;
  void ShowInterstitialAd();
  void DestroyInterstitialAd();
  void LoadRewardedAd();
  bool IsRewardedVideoAvailable() const;
  void ShowRewardedAdIfReady(std::function<void()> onSuccess, std::function<void()> onFailure);
  void DestroyRewardedAd();
  void LoadRewardedInterstitialAd();
  bool IsRewardedInterstitialAvailable() const;
  void ShowRewardedInterstitialAdIfReady(std::function<void()> onSuccess, std::function<void()> onFailure);
  void DestroyRewardedInterstitialAd();

  void LoadBannerAd();
  void ShowBannerAd();
  void HideBannerAd();
  void DestroyBannerAd();
  void LoadMrecAd();
  void ShowMrecAd();
  void HideMrecAd();
  void DestroyMrecAd();

  void LogAdStatuses() const;
  void ShowDebugger();
  void OnDestroy() override;

  /// The retry delay after the n-th failed load since the last success.
  static float RetryDelay(int32_t n);

  struct FullScreenFormat;
  struct ViewFormat;

 private:
  void InitializeConsent();
  void OnConsentUpdate(std::optional<kit::FormError> updateError);
  void LoadConsentForm();
  void OnConsentFormResult(std::optional<kit::FormError> showError);
  void InitializeAdSdk();
  void OnAdSdkInitialization(std::optional<kit::InitializationStatus> initStatus);
  static kit::AdRequest CreateAdRequest() { return {}; }

  // The four full-screen formats share one design; FullScreenFormat holds what differs.
  void LoadFullScreen(const FullScreenFormat& f);
  void HandleFullScreenLoad(const FullScreenFormat& f, std::shared_ptr<kit::FullScreenAd> ad,
                            std::optional<kit::AdError> error);
  void RegisterFullScreenHandlers(const FullScreenFormat& f, kit::FullScreenAd& ad);
  bool FullScreenAvailable(const FullScreenFormat& f) const;
  void ShowFullScreen(const FullScreenFormat& f, std::function<void()> onSuccess, std::function<void()> onFailure);
  void OnFullScreenClosed(const FullScreenFormat& f);
  void OnFullScreenPaid(const FullScreenFormat& f, const kit::AdValue& value);
  void OnFullScreenImpression(const FullScreenFormat& f);
  void OnFullScreenFailed(const FullScreenFormat& f, const kit::AdError& error);
  void OnFullScreenReward(const FullScreenFormat& f);
  void DestroyFullScreen(const FullScreenFormat& f);
  void ReleaseFullScreen(const FullScreenFormat& f);

  // The banner and the MREC are the same kind of view; ViewFormat holds what differs.
  void LoadView(const ViewFormat& v);
  void ShowView(const ViewFormat& v);
  void HideView(const ViewFormat& v);
  void DestroyView(const ViewFormat& v);

  bool isAdSdkInitialized = false;
};
