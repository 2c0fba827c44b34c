#pragma once
#include "game/Scripts/Interaction/InteractSystem.h"

/// The shop's street door: it never opens; using it opens the task panel and
/// plays the locked-door sound.
class ShopDoor : public InteractSystem {
 public:
  void Hit_Activity(bool isHit) override;
  void DoTask() override;
};
