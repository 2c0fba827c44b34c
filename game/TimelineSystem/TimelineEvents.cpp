/*
 * Switches the scene between play and cut-scene. Enable and Disable mirror each other through
 * ShowContent and ControllerFunc, which get opposite flags: what shows the cut-scene takes the
 * player's camera and controls away. The scene's own listeners run last, so they find the switch
 * already made.
 */
#include "game/TimelineSystem/TimelineEvents.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/frontend/TouchControls.h"

namespace Vesk::Timeline {

void TimelineEvents::OnCreate() {
  // The content starts hidden, whatever state the scene was saved in, until Enable shows it.
  if (eng::SceneObject* content = container.Get()) content->SetActive(false);
  if (RequireRef(*this, audioSource, "TimelineEvents::OnCreate", "audioSource")) Data::SetVolume(audioSource.Get());
}

void TimelineEvents::Enable() {
  // Disable does not cancel this timer, so a cut-scene shorter than a second still has the panel
  // hidden afterwards.
  Invoke(&TimelineEvents::TaskPanel, 1);
  ShowContent(true);
  ControllerFunc(false);
  startEvent.Invoke();
}

void TimelineEvents::Disable() {
  ShowContent(false);
  ControllerFunc(true);
  endEvent.Invoke();
}

void TimelineEvents::ShowContent(bool on) {
  if (eng::SceneObject* content = container.Get()) content->SetActive(on);
  if (eng::Camera* cam = camTimeline.Get()) cam->gameObject()->SetActive(on);
}

void TimelineEvents::ControllerFunc(bool _status) {
  constexpr std::string_view kWhere = "TimelineEvents::ControllerFunc";
  GameManager* game = GameManager::instance.Get();
  if (!game) return;
  // The order of the two checks matters: playerCamera is read through player, so player must be
  // known to be set first.
  if (RequireRef(*this, game->player, kWhere, "GameManager.player") &&
      RequireRef(*this, game->player->playerCamera, kWhere, "GameManager.player.playerCamera")) {
    game->player->playerCamera->SetEnabled(_status);
  }
  ShowTouchControls(*this, _status, kWhere);
}

void TimelineEvents::TaskPanel() {
  constexpr std::string_view kWhere = "TimelineEvents::TaskPanel";
  GameManager* game = GameManager::instance.Get();
  if (!game) return;
  if (RequireRef(*this, game->UI, kWhere, "GameManager.UI") &&
      RequireRef(*this, game->UI->miniGamesPanel, kWhere, "GameManager.UI.miniGamesPanel")) {
    game->UI->miniGamesPanel->SetActive(false);
  }
}

}  // namespace Vesk::Timeline
