#pragma once
#include "engine/core/Component.h"
#include "game/Scripts/Trigger/ITriggerable.h"

namespace Vesk {
class GameManager;
}

/// Base of the trigger volumes: takes the game manager at its start step, or
/// waits a second at a time until one exists.
class TriggerSystem : public eng::Component, public ITriggerable {
 public:
  void OnStart() override;
  void OnTriggerEntered() override;
  void OnTriggerExited() override;
  eng::Routine DelayStart();

 protected:
  TriggerSystem() = default;
  TriggerSystem(const TriggerSystem&) = default;
  eng::Ref<Vesk::GameManager> GM;
};
