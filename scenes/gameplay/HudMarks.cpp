/*
 * Reads the HUD and player from the game manager on each late frame, sets the crosshair by barber
 * mode, then fits the mark around the selected tool's button or hides it when no button matches.
 */
#include "scenes/gameplay/HudMarks.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/UiManager.h"

namespace scenes::gameplay {

void ToolBarMark::OnLateFrame() {
  Vesk::GameManager* game = Vesk::GameManager::instance.Get();
  Vesk::UiManager* hud = game ? game->UI.Get() : nullptr;
  Vesk::PlayerManager* player = game ? game->player.Get() : nullptr;
  if (!hud || !player) return;
  if (eng::Image* cross = hud->crossHair.Get()) cross->SetEnabled(!player->beingBarber);
  eng::UiRect* m = mark.Get();
  if (!m) return;
  const auto& tools = game->tools;
  int selected = -1;
  // Tool i pairs with button i, so the shorter list bounds the search; if a type appears twice,
  // the later index wins.
  for (size_t i = 0; i < tools.size() && i < hud->inventrysBTN.size(); ++i) {
    if (tools[i].toolsType == player->currentTool.toolsType) selected = int(i);
  }
  eng::Button* button = selected >= 0 ? hud->inventrysBTN[size_t(selected)].Get() : nullptr;
  m->gameObject()->SetActive(button != nullptr);
  if (!button) return;
  const auto* at = button->gameObject()->GetComponent<eng::UiRect>();
  // The shift of 4 is half the growth of 8.
  m->anchoredPosition = at->anchoredPosition - eng::Vec2(4, 4);
  m->sizeDelta = at->sizeDelta + eng::Vec2(8, 8);
}

}  // namespace scenes::gameplay
