#include "game/Scripts/Ads/RewardedNotify.h"

#include "game/Scripts/Managers/Data.h"

void RewardedNotify::OnCreate() {
  if (!Instance) Instance = this;
}

// The routines stop when the object goes inactive, not when only the component is
// disabled: the notices they showed would then stay up.
void RewardedNotify::OnDisable() {
  if (gameObject()->activeInHierarchy()) return;
  for (auto* panel : {noAd_Message.Get(), rewardedAd_Message.Get()}) {
    if (panel) panel->SetActive(false);
  }
}

void RewardedNotify::MessageSuccessful() { Message(rewardedAd_Message); }

void RewardedNotify::MessageFailed() { Message(noAd_Message); }

void RewardedNotify::Message(const eng::Ref<eng::SceneObject>& _panel) { StartRoutine(MessageDelay(_panel)); }

eng::Routine RewardedNotify::MessageDelay(eng::Ref<eng::SceneObject> _panel) {
  if (auto* p = _panel.Get()) p->SetActive(true);
  co_await Vesk::Data::wait2;
  if (auto* p = _panel.Get()) p->SetActive(false);
}
