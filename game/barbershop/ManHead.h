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

  /// Usable only while a customer that still waits for its haircut is bound.
  void Hit_Activity(bool isHit) override;
  /// Starts barber mode on the bound waiting customer, else resets the crosshair.
  void DoTask() override;
  /// Enters (true) or leaves (false) barber mode; leaving serves, re-seats and pays
  /// for the customer taken when barber mode began, once.
  void ReadyForCutting(bool _status);
  void HairCuttingComplete();
  /// Resets the crosshair and the action button 0.5 s later.
  eng::Routine Ineract();

 private:
  SampleAi* WaitingCustomer() const;
  void HaircutDone();

  // The customer of the haircut in progress, taken when barber mode begins.
  eng::Ref<SampleAi> cuttingAi;
  bool haircutDone = false;
};
