/*
 * Starts a new countdown whenever the component is enabled, so showing the overlay object is the
 * trigger; three steps of 0.2 s make about 0.6 s.
 */
#include "game/Scripts/Ads/AD_Counter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Ads/AdsManager.h"

void AD_Counter::OnEnable() { StartRoutine(StartCounter()); }

eng::Routine AD_Counter::StartCounter() {
  static const eng::WaitForRealSeconds step{0.2f};
  for (int i = 3; i >= 1; --i) {
    if (auto* t = CounterText.Get()) t->text = "SHOWING AD : " + std::to_string(i);
    co_await step;
  }
  gameObject()->SetActive(false);
  if (AdsManager* ads = AdsManager::Instance.Get()) ads->ShowInterstitialAd();
}
