/*
 * Tells the car when to stop and sounds its horn. Enter and exit events set the mover's pathClear,
 * the physics step repairs it when a blocker vanishes without an exit, and the horn routine only
 * reads it. isPlayer carries the kind of blocker from the events to the horn.
 */
#include "game/Traffic/CarTrigger.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Traffic/CarMover.h"

using Vesk::RequireRef;

void CarTrigger::OnStart() { StartRoutine(Horn()); }

eng::Routine CarTrigger::Horn() {
  constexpr std::string_view kWhere = "CarTrigger::Horn";
  while (true) {
    if (RequireRef(*this, carMover, kWhere, "carMover") && RequireRef(*this, horn, kWhere, "horn")) {
      if (carMover->pathClear) {
        if (horn->isPlaying()) horn->Stop();
      } else if (!horn->isPlaying() && isPlayer) {
        // A car held up by another car waits silently.
        horn->Play();
      }
    }
    // The wait ends the loop, so the first check comes before any waiting, and a missing reference
    // still waits here instead of spinning.
    co_await Vesk::Data::wait5;
  }
}

bool CarTrigger::NoteBlocker(eng::Collider& other) {
  isPlayer = other.gameObject()->CompareTag("Player");
  return isPlayer || other.gameObject()->CompareTag("Car");
}

void CarTrigger::OnTriggerEnter(eng::Collider& other) {
  if (!NoteBlocker(other)) return;
  // One entry per collider, even if its enter event comes again.
  if (std::find(blockers.begin(), blockers.end(), eng::Ref<eng::Collider>(&other)) == blockers.end()) {
    blockers.emplace_back(&other);
  }
  if (RequireRef(*this, carMover, "CarTrigger::OnTriggerEnter", "carMover")) carMover->pathClear = false;
}

void CarTrigger::OnTriggerExit(eng::Collider& other) {
  if (!NoteBlocker(other)) return;
  std::erase(blockers, eng::Ref<eng::Collider>(&other));
  if (RequireRef(*this, carMover, "CarTrigger::OnTriggerExit", "carMover")) carMover->pathClear = true;
}

void CarTrigger::OnPhysicsStep() {
  // The null test must come first: a destroyed collider's reference cannot be asked whether it is
  // enabled.
  std::erase_if(blockers, [](const eng::Ref<eng::Collider>& c) { return !c || !c->isActiveAndEnabled(); });
  if (blockers.empty() && carMover && !carMover->pathClear) carMover->pathClear = true;
}
