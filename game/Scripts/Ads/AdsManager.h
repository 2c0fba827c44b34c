#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/Scripts/Ads/AdmobAdsManager.h"

class AdCounterManager;

/// The single, persistent facade between the game and the ad wrapper: starts the
/// advertising side when the remote switches are in, forwards the game's requests,
/// and stops the pacing timer before every full-screen ad it shows.
class AdsManager : public eng::Component {
 public:
  static inline eng::Ref<AdsManager> Instance;
  eng::Ref<AdmobAdsManager> admobManager;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void ShowBannerAd();
  void HideBannerAd();
  void ShowMRecAd();
  void HideMRecAd();
  bool IsAppOpenAvailable() const;
  bool IsInterstitialAvailable() const;
  bool IsRewardedVideoAvailable() const;
  // The show calls return false when the request could not be forwarded (no pacing
  // manager to stop first): the game-facing calls log that as their not-found line.
  bool ShowAppOpenAd();
  bool ShowInterstitialAd();
  bool ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailure);
  void ShowDebugger();
  void InitializeAdNetwork();

 private:
  void Subscribe();
  void HandleConfigsUpdated();
  void HandleSDKInitialized(bool success);
  /// The pacing manager to stop before a full-screen show; null (logged) when there is none.
  static AdCounterManager* Pacing();

  bool subscribed = false;
  eng::Event<>::ListenerId configsListener = 0;
  std::vector<eng::Event<bool>::ListenerId> sdkListeners;  ///< one per start of the network
};
