#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"

/// A stand-alone timed interstitial a scene may place: every adInterval seconds of
/// game time a 3, 2, 1 countdown at 1 s steps, then the game-facing interstitial call.
class AdCountdown : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> timerPanel;
  eng::Ref<eng::Text> countdownText;
  float adInterval = 45.0f;

  void OnStart() override;
  void OnFrame() override;

 private:
  eng::Routine CountdownAndShowAd();
  float timer = 0;
  const eng::WaitForSeconds wait{1.0f};
  bool isCountingDown = false;
};
