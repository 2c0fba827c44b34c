#include "game/barbershop/ShopDoor.h"

#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/Scripts/Managers/UiManager.h"

void ShopDoor::Hit_Activity(bool isHit) {
  if (GM.Get()) InteractSystem::Hit_Activity(isHit);
}

void ShopDoor::DoTask() {
  Hit_Activity(false);
  auto* gm = Vesk::SceneRefs::Require(*this, GM, "ShopDoor::DoTask", "GM");
  if (auto* ui = gm ? Vesk::SceneRefs::Require(*this, gm->UI, "ShopDoor::DoTask", "GM.UI") : nullptr) {
    ui->Show_MiniTaskStatus(true);
  }
  if (auto* sounds = Vesk::SoundEffects::instance.Get()) sounds->PlaySound(sounds->doorLocked);
}
