/*
 * Reaches the HUD's controls object through the game manager singleton, checking from the outside
 * in because each pointer is read through the one before it.
 */
#include "game/frontend/TouchControls.h"

#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/UiManager.h"

namespace Vesk {

void ShowTouchControls(const eng::Component& caller, bool on, std::string_view where) {
  GameManager* game = GameManager::instance.Get();
  if (!game) return;
  if (RequireRef(caller, game->UI, where, "GameManager.UI") &&
      RequireRef(caller, game->UI->contollerCnvs, where, "GameManager.UI.contollerCnvs")) {
    game->UI->contollerCnvs->SetActive(on);
  }
}

}  // namespace Vesk
