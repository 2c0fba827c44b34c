/*
 * Looks the camera up through the game manager and its player afresh on each call, giving null at
 * a missing link.
 */
#include "game/townjobs/IndicatorCamera.h"

#include "engine/render/Camera.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"

eng::Camera* IndicatorCamera() {
  Vesk::GameManager* gm = Vesk::GameManager::instance.Get();
  Vesk::PlayerManager* player = gm ? gm->player.Get() : nullptr;
  return player ? player->playerCamera.Get() : nullptr;
}
