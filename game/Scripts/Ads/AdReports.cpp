/*
 * Passes ad events on to the pacing and analytics instances, looking them up at call time so that
 * ads can report before either exists.
 */
#include "game/Scripts/Ads/AdReports.h"

#include "game/Scripts/Ads/AdCounterManager.h"
#include "game/Scripts/Ads/AnalyticsManager.h"

namespace AdReports {

void AdEnded() {
  if (AdCounterManager* pacing = AdCounterManager::Instance.Get()) pacing->OnAdEnd();
}

void Paid(const std::string& eventName) {
  AnalyticsManager* analytics = AnalyticsManager::Instance.Get();
  if (analytics && analytics->FirebaseInitialized()) analytics->SendCustomEvent(eventName);
}

}  // namespace AdReports
