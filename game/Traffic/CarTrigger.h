#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/EngineTypes.h"

class CarMover;

/// The front trigger volume of a car: a player or another car entering it stops the car,
/// one leaving it lets the car go on (blockers are not counted: the first to leave clears
/// the path), and a blocker that is destroyed or disabled in the volume blocks no more. Every
/// 5 s the horn sounds while a player blocks the car and stops once the path is clear.
class CarTrigger : public eng::Component {
 public:
  eng::Ref<CarMover> carMover;
  eng::Ref<eng::AudioSource> horn;

  /// Starts the horn routine.
  void OnStart() override;
  /// Clears the path once no blocker in the volume takes part any more.
  void OnPhysicsStep() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  eng::Routine Horn();
  /// Notes in isPlayer whether other's object is tagged "Player"; true when it is tagged
  /// "Player" or "Car", so that it blocks the car.
  bool NoteBlocker(eng::Collider& other);

  bool isPlayer = false;
  /// Blockers that entered and have not left; a collider disabled or destroyed in the
  /// volume ends its overlap without an exit, so these are checked every step.
  std::vector<eng::Ref<eng::Collider>> blockers;
};
