#pragma once
#include "kits/services/AdService.h"

namespace kit {

/// The default advertising service: house ads of the game's own, drawn with the
/// widget layer. Loads take ServiceSettings::adLoadSeconds of real time and fail
/// with a no-fill error while adFill is off. A full-screen ad holds the time scale
/// at 0 while it is up and reports opened, impression, paid, the reward (rewarded
/// kinds watched to the end) and closed; views sit at their anchors and appear once
/// filled unless hidden.
class LocalAdService final : public AdService {
 public:
  static constexpr int kNoFillCode = 3;

  void SetRequestConfiguration(const RequestConfiguration& configuration) override;
  void Initialize(InitCallback onDone) override;
  void OpenAdInspector(ErrorCallback onClosed) override;
  void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback onLoaded) override;
  std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) override;
};

}  // namespace kit
