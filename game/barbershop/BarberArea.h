#pragma once
#include "game/Scripts/Trigger/TriggerSystem.h"

/// The volume around the shop's interior: while something is inside it the game
/// manager's camFar is set (the camera draws only to its near far-clip distance).
class BarberArea : public TriggerSystem {
 public:
  void OnStart() override;
  void OnTriggerEntered() override;
  void OnTriggerExited() override;
};
