/*
 * Shows look feedback for an interactable through the game manager's HUD and highlight effect. A
 * routine begun at the start step waits for that manager and keeps it in GM; until then
 * Hit_Activity returns at once. Acting on the object clears the feedback.
 */
#include "game/Scripts/Interaction/InteractSystem.h"

#include "engine/render/MeshRenderer.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "kits/highlight/HighlightEffect.h"

void InteractSystem::OnStart() { StartRoutine(FindGameManager()); }

eng::Routine InteractSystem::FindGameManager() {
  Hit_Activity(false);
  // The first look comes a full second after the start step, even when a game manager exists.
  while (!GM) {
    co_await Vesk::Data::wait1;
    GM = Vesk::GameManager::instance;
  }
}

void InteractSystem::Hit_Activity(bool isHit) {
  auto* gm = GM.Get();
  if (!gm) return;
  if (!isHit) {
    gm->ClearLookFeedback();
    return;
  }
  auto* effect = gm->ShowLookFeedback();
  if (!effect) return;
  if (m_Mesh) {
    effect->target = m_Mesh;
  } else if (gameObject()->GetComponent<eng::MeshRenderer>() && effect->target != gameObject()) {
    effect->target = gameObject();
  }
}

void InteractSystem::DoTask() { Hit_Activity(false); }

// The qualified call runs this base DoTask even when a subclass overrides it; Hit_Activity inside
// it is still virtual.
void InteractSystem::RemoveInteract() { InteractSystem::DoTask(); }
