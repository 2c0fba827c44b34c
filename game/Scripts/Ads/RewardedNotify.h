#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

/// The two notices of a rewarded ad's outcome, each shown for 2 s of game time.
class RewardedNotify : public eng::Component {
 public:
  static inline eng::Ref<RewardedNotify> Instance;
  eng::Ref<eng::SceneObject> noAd_Message;
  eng::Ref<eng::SceneObject> rewardedAd_Message;

  void OnCreate() override;
  /// Hides the notices when the object goes inactive (its routines stop then).
  void OnDisable() override;
  void MessageSuccessful();
  void MessageFailed();

 private:
  void Message(const eng::Ref<eng::SceneObject>& _panel);
  eng::Routine MessageDelay(eng::Ref<eng::SceneObject> _panel);
};
