/*
 * Entering runs the base trigger's handling before camFar is set, while leaving only clears the
 * flag.
 */
#include "game/barbershop/BarberArea.h"

#include "game/Scripts/Managers/GameManager.h"

void BarberArea::OnStart() { StartRoutine(DelayStart()); }

void BarberArea::OnTriggerEntered() {
  TriggerSystem::OnTriggerEntered();
  if (auto* gm = GM.Get()) gm->camFar = true;
}

void BarberArea::OnTriggerExited() {
  if (auto* gm = GM.Get()) gm->camFar = false;
}
