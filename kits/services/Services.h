#pragma once
#include <memory>

#include "kits/services/AdService.h"
#include "kits/services/AnalyticsService.h"
#include "kits/services/ConsentService.h"
#include "kits/services/RemoteConfigService.h"

namespace kit {

/// The services in force for the process. Each is the local one (no network
/// unless an endpoint is set in ServiceSettings) until another is installed;
/// tests install scripted fakes.
class Services {
 public:
  static AdService& Ads();
  static ConsentService& Consent();
  static AnalyticsService& Analytics();
  static RemoteConfigService& RemoteConfig();

  static void SetAds(std::shared_ptr<AdService> service);
  static void SetConsent(std::shared_ptr<ConsentService> service);
  static void SetAnalytics(std::shared_ptr<AnalyticsService> service);
  static void SetRemoteConfig(std::shared_ptr<RemoteConfigService> service);
  /// Drops every installed service (their requests in flight are cancelled); the
  /// next use makes local ones again. Call it before the world they deliver to goes.
  static void Reset();
};

}  // namespace kit
