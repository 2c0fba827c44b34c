#pragma once
#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"
#include "game/Scripts/Interaction/InteractSystem.h"

class SampleAi;

/// The interactable head of a barber chair: starts and ends barber mode and pays.
class ManHead : public InteractSystem {
 public:
  eng::Ref<SampleAi> sampleAi;
  eng::Ref<eng::SceneObject> rotateCamera;
  eng::Ref<eng::Camera> cam;

  void Hit_Activity(bool isHit) override;
  void DoTask() override;
  void ReadyForCutting(bool _status);
  void HairCuttingComplete();
  eng::Routine Ineract();
};
