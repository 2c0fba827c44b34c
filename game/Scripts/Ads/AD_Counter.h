#pragma once
#include "engine/core/Component.h"
#include "game/EngineTypes.h"

/// The timed interstitial's overlay: "SHOWING AD : 3", 2, 1 at 0.2 s of real time
/// each, then it hides itself and asks for the interstitial.
class AD_Counter : public eng::Component {
 public:
  eng::Ref<eng::Text> CounterText;

  void OnEnable() override;

 private:
  eng::Routine StartCounter();
};
