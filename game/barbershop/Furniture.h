#pragma once
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"
#include "game/Scripts/Interaction/InteractSystem.h"
#include "game/barbershop/FurnitureType.h"

namespace Vesk {
class PlayerManager;
}

/// A piece of shop furniture or an empty slot: a bought piece is picked up and
/// carried; an empty slot takes a carried piece of its kind, which flies into place.
class Furniture : public InteractSystem {
 public:
  FurnitureType furnitureType = FurnitureType::Chair;
  eng::Ref<eng::SceneObject> body;
  eng::Ref<eng::Collider> colliders;
  std::vector<eng::Ref<eng::Transform>> sittingPoints;
  int chairNumber = 0;
  int designNumber = 0;
  bool trasnparent = false;
  bool newChair = false;

  /// The base's start routine; a free slot also gets its FaintGhost.
  void OnStart() override;
  void Hit_Activity(bool isHit) override;
  /// Picks up a bought piece with empty hands, or drops the carried piece of this
  /// slot's kind onto this free slot; anything else only resets the crosshair.
  void DoTask() override;
  /// Throws the carried piece away (hidden, destroyed 2 s later).
  void WasteFurniture(Vesk::PlayerManager* _player);
  /// An empty slot that no piece was dropped on yet.
  bool IsFreeSlot() const { return trasnparent && !used; }

 private:
  void PickUp(Vesk::PlayerManager& p);
  void Drop(Vesk::PlayerManager& p, eng::Transform& carried);
  /// Shows the shop toggle and hides the trash-bin button, or the other way round; the bin
  /// carried meanwhile gets its button back.
  void ShowCarryButtons(bool carrying);

  // A slot takes one piece: set when a piece is dropped on it.
  bool used = false;
};
