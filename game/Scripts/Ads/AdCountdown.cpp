/*
 * Counts the interval down per frame, then hands over to a routine that shows the digits and calls
 * for the ad.
 */
#include "game/Scripts/Ads/AdCountdown.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Ads/AdsFunction.h"

void AdCountdown::OnStart() {
  timer = adInterval;
  if (auto* t = countdownText.Get()) t->gameObject()->SetActive(false);
}

void AdCountdown::OnFrame() {
  if (isCountingDown) return;
  timer -= eng::Time::DeltaTime();
  if (timer > 0) return;
  StartRoutine(CountdownAndShowAd());
  // Refilled now but held while isCountingDown is set, so with the defaults ads come about 45 + 3
  // = 48 s apart.
  timer = adInterval;
}

eng::Routine AdCountdown::CountdownAndShowAd() {
  isCountingDown = true;
  if (auto* p = timerPanel.Get()) p->SetActive(true);
  for (int i = 3; i >= 1; --i) {
    if (auto* t = countdownText.Get()) t->text = std::to_string(i);
    co_await wait;
  }
  AdsFunction::ShowAd();
  if (auto* p = timerPanel.Get()) p->SetActive(false);
  isCountingDown = false;
}
