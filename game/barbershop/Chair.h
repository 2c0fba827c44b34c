#pragma once
#include "engine/core/Component.h"
#include "game/EngineTypes.h"

class ManHead;

/// The seat's trigger: binds the waiting customer sitting in it to the chair's
/// head, and unbinds that customer when it leaves.
class Chair : public eng::Component {
 public:
  eng::Ref<ManHead> head;

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  void Bind(eng::Collider& other);
};
