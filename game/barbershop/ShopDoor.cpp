/*
 * Answers a use of the door with the mini task status and the locked sound, each skipped
 * independently when its manager is absent.
 */
#include "game/barbershop/ShopDoor.h"

#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/Scripts/Managers/UiManager.h"

void ShopDoor::Hit_Activity(bool isHit) {
  // Without a GM neither state, on or off, is passed to the base class.
  if (GM.Get()) InteractSystem::Hit_Activity(isHit);
}

void ShopDoor::DoTask() {
  Hit_Activity(false);
  if (Vesk::RequireRef(*this, GM, "ShopDoor::DoTask", "GM") &&
      Vesk::RequireRef(*this, GM->UI, "ShopDoor::DoTask", "GM.UI")) {
    GM->UI->Show_MiniTaskStatus(true);
  }
  if (auto* sounds = Vesk::SoundEffects::instance.Get()) sounds->PlaySound(sounds->doorLocked);
}
