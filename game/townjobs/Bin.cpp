/*
 * Runs the bin as a round trip: DoTask parents it to the player's bin place and glides it there,
 * SetupDropBin binds the HUD button, and RestoreBin sends it back to the pose stored by OnEnable.
 * The player's haveBin flag is raised at pickup and dropped when the return starts, while the
 * collider stays off until the return has finished. The tween and button callbacks hold a Ref to
 * the bin and do nothing if it is gone.
 */
#include "game/townjobs/Bin.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/townjobs/Pipe.h"

using Vesk::RequireRef;

namespace {

/// The shop toggle shown and the trash-bin button hidden, or the other way round.
void TrashButtonShown(Vesk::UiManager& ui, bool shown, const Bin& bin) {
  if (RequireRef(bin, ui.shopToggleBTN, "Bin::TrashButtonShown", "GM.UI.shopToggleBTN")) {
    ui.shopToggleBTN->gameObject()->SetActive(!shown);
  }
  if (RequireRef(bin, ui.trashBinBTN, "Bin::TrashButtonShown", "GM.UI.trashBinBTN")) {
    ui.trashBinBTN->gameObject()->SetActive(shown);
  }
}

/// Furniture in the hands owns the trash-bin button, so the bin waits; a carried pipe leaves it free.
bool HandsHoldFurniture(const Vesk::PlayerManager& player) { return player.pickedObject && !Pipe::Carried(player); }

}  // namespace

void Bin::OnEnable() {
  // Read on every enable, so enabling the bin away from its stand would make that place the new
  // return pose.
  startPoint = transform()->position();
  startRot = transform()->rotation();
}

void Bin::Hit_Activity(bool isHit) {
  Vesk::GameManager* gm = GM.Get();
  // While the bin is carried or in barber mode the look is ignored altogether; furniture in the
  // hands instead passes false on to the base.
  if (!gm || !gm->player || gm->player->haveBin || gm->player->beingBarber) return;
  InteractSystem::Hit_Activity(isHit && !HandsHoldFurniture(*gm->player));
}

void Bin::DoTask() {
  InteractSystem::DoTask();
  if (!RequireRef(*this, GM, "Bin::DoTask", "GM") || !RequireRef(*this, GM->player, "Bin::DoTask", "GM.player")) {
    return;
  }
  Vesk::PlayerManager& player = *GM->player;
  if (player.haveBin || player.beingBarber || HandsHoldFurniture(player) ||
      !RequireRef(*this, player.binPlace, "Bin::DoTask", "GM.player.binPlace")) {
    GM->StopRay();
    return;
  }
  if (auto* i = icon.Get()) i->SetActive(false);
  // Raised before the glide starts, so a second use during it is refused above.
  player.haveBin = true;
  if (RequireRef(*this, m_Collider, "Bin::DoTask", "m_Collider")) m_Collider->SetEnabled(false);
  player.bin = this;
  // The world pose is kept on parenting, so the bin glides from where it stands to the local
  // origin instead of jumping there.
  transform()->SetParent(player.binPlace.Get(), true);
  eng::Ref<Bin> self(this);
  eng::Tweens::LocalMove(transform(), {0, 0, 0}, 1).OnStart([self] {
    Bin* bin = self.Get();
    if (!bin) return;
    eng::Tweens::LocalRotate(bin->transform(), eng::IdentityQuat(), 1);
    eng::Tweens::Scale(bin->transform(), {1, 1, 1}, 1);
    bin->SetupDropBin();
  });
  Vesk::SoundEffects::PlayEffect(&Vesk::SoundEffects::pickup);
}

void Bin::SetupDropBin() {
  if (!RequireRef(*this, GM, "Bin::SetupDropBin", "GM") || !RequireRef(*this, GM->UI, "Bin::SetupDropBin", "GM.UI")) {
    return;
  }
  Vesk::UiManager& ui = *GM->UI;
  TrashButtonShown(ui, true, *this);
  Vesk::Data::ButtonListener(ui.trashBinBTN.Get(), [self = eng::Ref<Bin>(this)] {
    if (Bin* bin = self.Get()) bin->RestoreBin();
  });
}

void Bin::RestoreBin() {
  if (!RequireRef(*this, GM, "Bin::RestoreBin", "GM") || !RequireRef(*this, GM->UI, "Bin::RestoreBin", "GM.UI") ||
      !RequireRef(*this, GM->player, "Bin::RestoreBin", "GM.player")) {
    return;
  }
  TrashButtonShown(*GM->UI, false, *this);
  GM->player->haveBin = false;
  // Detached first, because startPoint and startRot are world values and the bin must no longer
  // follow the player.
  transform()->SetParent(nullptr, true);
  Vesk::SoundEffects::PlayEffect(&Vesk::SoundEffects::swipe);
  eng::Tweens::Move(transform(), startPoint, 1);
  eng::Tweens::Rotate(transform(), startRot, 1);
  eng::Ref<Bin> self(this);
  eng::Tweens::Scale(transform(), {1, 1, 1}, 1).OnComplete([self] {
    Bin* bin = self.Get();
    if (!bin) return;
    // Only now can the bin be hit again; turning the collider on earlier would allow a pickup in
    // mid-flight, with two sets of tweens on one transform.
    if (auto* c = bin->m_Collider.Get()) c->SetEnabled(true);
    if (bin->totalCost > 0 && bin->GM && bin->GM->UI) bin->GM->UI->SetupSellingGarbage(true);
    if (auto* i = bin->icon.Get()) i->SetActive(true);
  });
}
