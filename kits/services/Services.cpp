/*
 * Keeps one process-wide slot per service and hands out references to what the slots hold. A
 * getter fills an empty slot with the local implementation on first use, while a setter replaces
 * the slot's content, whether or not it was ever used.
 */
#include "kits/services/Services.h"

#include "kits/services/LocalAdService.h"
#include "kits/services/LocalAnalyticsService.h"
#include "kits/services/LocalConsentService.h"
#include "kits/services/LocalRemoteConfigService.h"

namespace kit {

namespace {

struct Installed {
  std::shared_ptr<AdService> ads;
  std::shared_ptr<ConsentService> consent;
  std::shared_ptr<AnalyticsService> analytics;
  std::shared_ptr<RemoteConfigService> remoteConfig;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

template <class Local, class Service>
Service& Get(std::shared_ptr<Service>& slot) {
  // An empty slot means "make the local one", so a null given to a setter brings the local service
  // back at the next use. The reference is borrowed from the slot: do not keep it across a setter
  // or Reset, which give up the slot's ownership.
  if (!slot) slot = std::make_shared<Local>();
  return *slot;
}

}  // namespace

AdService& Services::Ads() { return Get<LocalAdService>(Current().ads); }
ConsentService& Services::Consent() { return Get<LocalConsentService>(Current().consent); }
AnalyticsService& Services::Analytics() { return Get<LocalAnalyticsService>(Current().analytics); }
RemoteConfigService& Services::RemoteConfig() { return Get<LocalRemoteConfigService>(Current().remoteConfig); }

void Services::SetAds(std::shared_ptr<AdService> service) { Current().ads = std::move(service); }
void Services::SetConsent(std::shared_ptr<ConsentService> service) { Current().consent = std::move(service); }
void Services::SetAnalytics(std::shared_ptr<AnalyticsService> service) { Current().analytics = std::move(service); }
void Services::SetRemoteConfig(std::shared_ptr<RemoteConfigService> service) {
  Current().remoteConfig = std::move(service);
}

void Services::Reset() { Current() = {}; }

}  // namespace kit
