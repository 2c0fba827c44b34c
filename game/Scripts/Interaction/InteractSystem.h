#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/Scripts/Interaction/IHit.h"

namespace Vesk {
class GameManager;
}

/// Base of every interactable: action button, crosshair colour and highlight.
/// Looks for the game manager one second after its start step, then once a second.
class InteractSystem : public eng::Component, public IHit {
 public:
  eng::Ref<eng::SceneObject> m_Mesh;

  void Hit_Activity(bool isHit) override;
  void DoTask() override;
  void RemoveInteract();
  void OnStart() override;

 protected:
  InteractSystem() = default;
  InteractSystem(const InteractSystem&) = default;
  eng::Ref<Vesk::GameManager> GM;

 private:
  eng::Routine FindGameManager();
};
