#include "game/Scripts/Ads/AdsFunction.h"

#include "engine/core/Log.h"

// The ad facade and the remote switches come with the ad services; until a facade
// exists every request takes the path of a failed forward: its log line, nothing else.

void AdsFunction::OnCreate() {
  if (!Instance) Instance = this;
}

void AdsFunction::ShowBannerAd() { eng::Log::Info("Banner ad not found..."); }

void AdsFunction::ShowAd() { eng::Log::Info("Interstisial ad not found..."); }

void AdsFunction::RewardedAd() { eng::Log::Info("Rewarded ad not found..."); }
