#pragma once
#include "engine/core/Component.h"

/// The game-facing ad calls: banner and interstitial requests by anyone, rewarded
/// videos through the scene's instance. None of them returns an outcome or waits,
/// and none can fail its caller: a request that cannot be forwarded is logged.
class AdsFunction : public eng::Component {
 public:
  static inline eng::Ref<AdsFunction> Instance;

  void OnCreate() override;
  static void ShowBannerAd();
  static void ShowAd();
  void RewardedAd();

 private:
  void OnCallback_Complete();
  void OnCallback_Failed();
};
