#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "kits/services/AdTypes.h"

namespace kit {

/// A loaded full-screen ad (app-open, interstitial, rewarded, rewarded interstitial).
/// Its events are raised on the main thread, in a later frame than the call that
/// caused them.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  virtual AdFormat Format() const = 0;
  /// Whether Show would put it on screen now (false once shown, or once destroyed).
  virtual bool CanShowAd() const = 0;
  /// Shows the ad; onReward (rewarded kinds) runs when the user earned the reward.
  virtual void Show(std::function<void(const Reward&)> onReward = {}) = 0;
  /// Releases the ad; it can no longer be shown and raises nothing more.
  virtual void Destroy() = 0;
  /// The service's text about the response that filled the ad; may be empty.
  virtual std::string ResponseInfo() const = 0;

  eng::Event<AdValue> OnAdPaid;
  eng::Event<> OnAdImpressionRecorded;
  eng::Event<> OnAdClicked;
  eng::Event<> OnAdFullScreenContentOpened;
  eng::Event<> OnAdFullScreenContentClosed;
  eng::Event<AdError> OnAdFullScreenContentFailed;
};

/// A banner-kind view (banner or medium rectangle) at a screen anchor.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// Removes the view; it raises nothing more.
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;

  eng::Event<> OnBannerAdLoaded;
  eng::Event<AdError> OnBannerAdLoadFailed;
  eng::Event<AdValue> OnAdPaid;
  eng::Event<> OnAdImpressionRecorded;
  eng::Event<> OnAdClicked;
  eng::Event<> OnAdFullScreenContentOpened;
  eng::Event<> OnAdFullScreenContentClosed;
};

/// The advertising service. Every callback runs on the main thread in a later
/// frame, never inside the call that asked.
class AdService {
 public:
  using InitCallback = std::function<void(std::optional<InitializationStatus>)>;
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;
  using ErrorCallback = std::function<void(std::optional<AdError>)>;

  virtual ~AdService() = default;
  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual void Initialize(InitCallback onDone) = 0;
  virtual void OpenAdInspector(ErrorCallback onClosed) = 0;
  /// Loads a full-screen ad of the format; the result gets the ad or an error.
  virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
                    LoadCallback onLoaded) = 0;
  /// A new view, not loaded; the caller owns it.
  virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                       AdPosition position) = 0;
};

}  // namespace kit
