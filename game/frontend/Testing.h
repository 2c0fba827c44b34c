#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/physics/Physics.h"
#include "game/EngineTypes.h"

/// A probe that no scene needs: each new press of the pointer casts a ray from cam through
/// it, up to 10 m, and logs "Hit: " and the name of an object with an ElectricPlugs on it.
class Testing : public eng::Component {
 public:
  eng::Ref<eng::Camera> cam;

  void OnPhysicsStep() override;

 private:
  eng::RaycastHit hit;
  eng::Ray ray;
  long pressFrame = -1;
};
