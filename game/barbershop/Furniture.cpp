/*
 * Takes a bought piece into the player's hands and from there to a free slot or the bin. What the
 * hands hold is kept in the player manager (pickedObject, objectFurnitureType, newWaypoints) and
 * as the carry point's first child, and these must change together. The slot, not the carried
 * piece, runs the drop: its own fields name the group and point, while the piece supplies the
 * design. Saving, waypoints and the slot's removal follow in tween callbacks, which hold
 * references and test them again because objects may be gone by then.
 */
#include "game/barbershop/Furniture.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/Ai_System/Ai_Manager.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/StoreSystem/UndeliveredPurchase.h"
#include "game/barbershop/BarberShopManager.h"
#include "game/barbershop/FaintGhost.h"
#include "game/townjobs/Bin.h"
#include "kits/indicator/OffscreenMarker.h"

using Vesk::RequireRef;

void Furniture::OnStart() {
  InteractSystem::OnStart();
  if (IsFreeSlot() && body && !gameObject()->GetComponent<FaintGhost>()) {
    gameObject()->AddComponent<FaintGhost>()->slot = this;
  }
}

// A new piece reacts only to empty hands. Anything else reacts only while its own kind is recorded
// as carried, and a free slot then also shows or hides its ghost with the look.
void Furniture::Hit_Activity(bool isHit) {
  auto* gm = GM.Get();
  if (!gm) return;
  if (!RequireRef(*this, gm->player, "Furniture::Hit_Activity", "GM.player")) return;
  Vesk::PlayerManager* p = gm->player.Get();
  if (newChair) {
    if (!p->pickedObject) InteractSystem::Hit_Activity(isHit);
    return;
  }
  if (p->objectFurnitureType != furnitureType) return;
  InteractSystem::Hit_Activity(isHit && p->pickedObject && !used);
  if (trasnparent && !used) {
    if (auto* ghost = body.Get()) ghost->SetActive(isHit);
  }
}

void Furniture::DoTask() {
  InteractSystem::DoTask();
  if (!RequireRef(*this, GM, "Furniture::DoTask", "GM") ||
      !RequireRef(*this, GM->player, "Furniture::DoTask", "GM.player")) {
    return;
  }
  Vesk::GameManager* gm = GM.Get();
  Vesk::PlayerManager* p = gm->player.Get();
  eng::Transform* carryPoint = p->furniturePickedPoint.Get();
  // The carried piece is known only by being the first child here, so nothing else may be placed
  // before it under the carry point.
  eng::Transform* carried = carryPoint ? carryPoint->GetChild(0) : nullptr;
  // The look ray's checks are made again: the action button may still show from another target.
  if (newChair && !p->pickedObject) {
    PickUp(*p);
  } else if (!newChair && trasnparent && !used && p->pickedObject && p->objectFurnitureType == furnitureType &&
             carried) {
    Drop(*p, *carried);
  } else {
    gm->StopRay();
  }
}

// Uses GM without testing it, so callers check it first, as DoTask and WasteFurniture do.
void Furniture::ShowCarryButtons(bool carrying) {
  const char* where = "Furniture::ShowCarryButtons";
  // The trash-bin button is shared: once the piece is gone from the hands, a carried bin takes it back.
  if (Vesk::PlayerManager* p = GM->player.Get(); !carrying && p && p->haveBin && p->bin) {
    p->bin->SetupDropBin();
    return;
  }
  if (!RequireRef(*this, GM->UI, where, "GM.UI")) return;
  Vesk::UiManager* ui = GM->UI.Get();
  if (RequireRef(*this, ui->shopToggleBTN, where, "GM.UI.shopToggleBTN")) {
    ui->shopToggleBTN->gameObject()->SetActive(!carrying);
  }
  if (RequireRef(*this, ui->trashBinBTN, where, "GM.UI.trashBinBTN")) {
    ui->trashBinBTN->gameObject()->SetActive(carrying);
  }
}

void Furniture::PickUp(Vesk::PlayerManager& p) {
  if (!RequireRef(*this, p.furniturePickedPoint, "Furniture::PickUp", "GM.player.furniturePickedPoint")) return;
  eng::Transform* carryPoint = p.furniturePickedPoint.Get();
  eng::World& world = eng::World::Current();
  if (auto* marker = gameObject()->GetComponent<kit::OffscreenMarker>()) world.Destroy(marker);
  // Without its rigidbody the piece is no longer moved by physics and can follow the carry point.
  if (auto* body = gameObject()->GetComponent<eng::Rigidbody>()) world.Destroy(body);
  newChair = false;
  if (RequireRef(*this, colliders, "Furniture::PickUp", "colliders")) colliders->SetEnabled(false);
  gameObject()->layer = eng::Layers::NameToLayer(Vesk::Data::IgnoreRay);
  p.objectFurnitureType = furnitureType;
  // The seats travel with the player, because Drop runs on the slot and has to read them from
  // there.
  p.newWaypoints = sittingPoints;
  p.pickedObject = true;

  transform()->SetParent(carryPoint, true);
  eng::Ref<eng::Transform> piece(transform());
  eng::Tweens::LocalMove(transform(), {0, 0, 0}, 1).OnStart([piece] {
    if (auto* t = piece.Get()) {
      eng::Tweens::LocalRotate(t, eng::IdentityQuat(), 1);
      eng::Tweens::Scale(t, {0.5f, 0.5f, 0.5f}, 1);
    }
    Vesk::SoundEffects::PlayEffect(&Vesk::SoundEffects::pickup);
  });

  ShowCarryButtons(true);
  if (auto* ui = GM->UI.Get()) {
    // The button belongs to the UI and can outlive the piece, so the callback keeps references and
    // does nothing once the piece is gone.
    Vesk::Data::ButtonListener(ui->trashBinBTN.Get(),
                               [self = eng::Ref<Furniture>(this), player = eng::Ref<Vesk::PlayerManager>(&p)] {
                                 if (auto* carriedPiece = self.Get()) carriedPiece->WasteFurniture(player.Get());
                               });
  }
}

void Furniture::Drop(Vesk::PlayerManager& p, eng::Transform& carried) {
  const char* where = "Furniture::Drop";
  ShowCarryButtons(false);
  // The hands are emptied before the layout is checked: if a check below fails, the player is free
  // again, the piece lies loose and the slot can still be used.
  p.objectFurnitureType = FurnitureType::none;
  p.pickedObject = false;
  carried.SetParent(nullptr, true);

  // Without a layout manager the piece stays loose where it was carried.
  auto* manager = BarberShopManager::instance.Get();
  if (!manager) return;
  // The enum value doubles as the group's index, so a Couch (2) needs at least three groups in the
  // manager.
  size_t kind = size_t(furnitureType);
  std::string group = std::string("BarberShopManager.furnitures of ") + FurnitureTypeName(furnitureType);
  if (!RequireRef(*this, kind < manager->furnitures.size(), where, group)) return;
  Furnitures& g = manager->furnitures[kind];
  // With 4 points, chairNumber 3 is the last valid one; 4 or -1 gives null and ends the drop at
  // the next check.
  eng::Transform* point = chairNumber >= 0 && size_t(chairNumber) < g.furnituresPoints.size()
                              ? g.furnituresPoints[size_t(chairNumber)].Get()
                              : nullptr;
  if (!RequireRef(*this, point != nullptr, where, group + " point " + std::to_string(chairNumber))) return;
  // Set before the flight begins, so the slot refuses a second piece during the 0.35 s move and
  // the shake, until it is destroyed.
  used = true;

  auto* placed = carried.gameObject()->GetComponent<Furniture>();
  int design = placed ? placed->designNumber : 0;
  FurnitureType type = furnitureType;
  int slot = chairNumber;
  // Copied now, since picking up another piece before the landing would overwrite newWaypoints.
  std::vector<eng::Ref<eng::Transform>> seats = p.newWaypoints;
  eng::Ref<eng::Transform> piece(&carried);
  eng::Ref<eng::Transform> target(point);
  eng::Ref<Furniture> self(this);
  eng::Tweens::Move(&carried, point->position(), 0.35f)
      .OnStart([piece, target, type, slot, design] {
        auto* t = piece.Get();
        if (!t) return;
        if (auto* pt = target.Get()) eng::Tweens::Rotate(t, pt->rotation(), 0.35f);
        eng::Tweens::Scale(t, {1, 1, 1}, 0.35f);
        if (auto* layout = BarberShopManager::instance.Get()) {
          // The layout is recorded and saved when the flight starts, not when it lands.
          // UpdateChair has to come first, as it only changes the layout in memory and SaveData
          // writes it out.
          layout->UpdateChair(type, slot, design);
          layout->SaveData(type);
        }
        UndeliveredPurchase::Settle(*t->gameObject());
      })
      .OnComplete([piece, self, type, seats] {
        Vesk::SoundEffects::PlayEffect(&Vesk::SoundEffects::dropPoint);
        // The seats are added only once the piece has arrived, and before the spawner sets up its
        // waypoints again below.
        Vesk::Data::AddWaypoints(seats, type);
        if (type == FurnitureType::Chair) {
          if (auto* gm = Vesk::GameManager::instance.Get()) gm->currentChairs += 1;
        }
        if (auto* spawner = Ai_Manager::instance.Get()) spawner->ReSetupWaypoints();
        if (auto* t = piece.Get()) {
          // The slot object goes one second after the shake ends; the placed piece stays.
          eng::Tweens::ShakeScale(t, 1, 1, 10, 90, true).OnComplete([self] {
            if (auto* slotPiece = self.Get()) eng::World::Current().Destroy(slotPiece->gameObject(), 1.0f);
          });
        }
      });
  // The world pose is kept, so the change of parent does not disturb the flight, which aims at a
  // world position.
  if (RequireRef(*this, g.holder, where, group + " holder")) carried.SetParent(g.holder.Get(), true);
}

// Runs on the piece whose pick-up set the bin button, but throws away whatever is first under the
// carry point. The player's state is cleared before that lookup, so the hands end up empty even
// when nothing is found.
void Furniture::WasteFurniture(Vesk::PlayerManager* _player) {
  if (!RequireRef(*this, GM, "Furniture::WasteFurniture", "GM") || !_player) return;
  ShowCarryButtons(false);
  if (auto* ui = GM->UI.Get()) ui->InstantDialogue("I don't need this...");
  _player->objectFurnitureType = FurnitureType::none;
  _player->pickedObject = false;
  eng::Transform* carryPoint = _player->furniturePickedPoint.Get();
  eng::Transform* carried = carryPoint ? carryPoint->GetChild(0) : nullptr;
  if (!carried) return;
  Vesk::SoundEffects::PlayEffect(&Vesk::SoundEffects::swipe);
  UndeliveredPurchase::Settle(*carried->gameObject());
  carried->gameObject()->SetActive(false);
  eng::World::Current().Destroy(carried->gameObject(), 2.0f);
}
