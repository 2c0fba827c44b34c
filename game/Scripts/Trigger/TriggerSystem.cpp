#include "game/Scripts/Trigger/TriggerSystem.h"

#include "engine/core/Log.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"

void TriggerSystem::OnStart() { StartRoutine(DelayStart()); }

eng::Routine TriggerSystem::DelayStart() {
  // Takes the game manager at once when there is one; the routine ends a second after it found one.
  while (!GM) {
    GM = Vesk::GameManager::instance;
    co_await Vesk::Data::wait1;
  }
}

void TriggerSystem::OnTriggerEntered() {
  if (!GM) eng::Log::Error("Game Manager is null in this trigger...");
}

void TriggerSystem::OnTriggerExited() {}
