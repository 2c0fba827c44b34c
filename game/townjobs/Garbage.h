#pragma once
#include "engine/core/MathUtil.h"
#include "game/EngineTypes.h"
#include "game/Scripts/Interaction/InteractSystem.h"

class Bin;

/// One piece of garbage: with the bin carried it flies into the bin and adds 25 to 35
/// coins to its value; without, it shakes and asks for the bin. Usable again 3 s after each use.
class Garbage : public InteractSystem {
 public:
  eng::Ref<eng::Collider> m_Collider;

  void Hit_Activity(bool isHit) override;
  void DoTask() override;

 private:
  eng::Routine EnableColliderLater();
  void Collect(Bin& bin);

  eng::Vec3 rot{90, 0, 0};
};
