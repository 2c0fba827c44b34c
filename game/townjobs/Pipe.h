#pragma once
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "game/Scripts/Interaction/InteractSystem.h"

class PipeSystem;
namespace Vesk {
class PlayerManager;
}

/// A piece of the gas pipeline: a loose pipe, picked up with empty hands, or a slot,
/// which takes the carried pipe of its own placement number.
class Pipe : public InteractSystem {
 public:
  enum class PipeType { Transparent = 0, PipeObject = 1 };

  PipeType pipeType = PipeType::Transparent;
  int placeNum = 0;
  eng::Ref<PipeSystem> pipeSystem;
  eng::Ref<eng::SceneObject> pipeTransparent;
  eng::Event<> onPlace;

  bool Fitted() const { return isFixed; }

  void Hit_Activity(bool isHit) override;
  /// Loose pipe: picked up. Slot: takes the carried pipe when the numbers match, else a red message.
  void DoTask() override;

  /// The loose pipe the player carries; null with empty hands or with furniture in them.
  static Pipe* Carried(const Vesk::PlayerManager& player);

 private:
  void PickUp(Vesk::PlayerManager& player);
  void Fit(Vesk::PlayerManager& player, Pipe& pipe);
  void FittingEnd();
  void CommonEnd();

  bool isFixed = false;
};
