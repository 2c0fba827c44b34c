/*
 * Runs a haircut at a chair from the player's interaction to the payment. DoTask enters barber
 * mode with the waiting customer and hooks HaircutDone to the UI's done-cutting event; HaircutDone
 * schedules HairCuttingComplete, which leaves the mode through the same ReadyForCutting that
 * entered it. cuttingAi carries the customer from entry to exit, so the end serves whoever was in
 * the chair at the start even if sampleAi has been rebound by then. haircutDone belongs to one
 * haircut and is cleared when the next begins.
 */
#include "game/barbershop/ManHead.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/Ai_System/Ai_Manager.h"
#include "game/Ai_System/SampleAi.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/Scripts/Managers/UiManager.h"

using Vesk::RequireRef;

// Gives null both for an empty binding and for a customer whose waiting flag is down, so callers
// need one test for either case.
SampleAi* ManHead::WaitingCustomer() const {
  SampleAi* customer = sampleAi.Get();
  return customer && customer->waiting ? customer : nullptr;
}

void ManHead::Hit_Activity(bool isHit) { InteractSystem::Hit_Activity(isHit && WaitingCustomer()); }

void ManHead::DoTask() {
  if (!RequireRef(*this, GM, "ManHead::DoTask", "GM")) return;
  if (!WaitingCustomer()) {
    GM->StopRay();
    return;
  }
  Hit_Activity(false);
  ReadyForCutting(true);
  if (RequireRef(*this, GM->UI, "ManHead::DoTask", "GM.UI")) {
    Vesk::Data::EventListener(GM->UI->doneCuttingEvent, [self = eng::Ref<ManHead>(this)] {
      if (ManHead* head = self.Get()) head->HaircutDone();
    });
  }
}

void ManHead::HaircutDone() {
  // One haircut ends, and pays, once however often the event fires.
  if (haircutDone || cuttingAi.IsEmpty()) return;
  haircutDone = true;
  if (auto* sounds = Vesk::SoundEffects::instance.Get()) sounds->PlaySound(sounds->dropPoint);
  // cuttingAi stays set during this 1.5 s delay, so only haircutDone, raised above, keeps a second
  // event from scheduling another end.
  Invoke(&ManHead::HairCuttingComplete, 1.5f);
}

void ManHead::HairCuttingComplete() { ReadyForCutting(false); }

void ManHead::ReadyForCutting(bool _status) {
  const char* where = "ManHead::ReadyForCutting";
  // These three are checked before anything changes: if one is absent the mode stays as it was.
  // The optional references further down skip just their own step.
  if (!RequireRef(*this, GM, where, "GM") || !RequireRef(*this, GM->player, where, "GM.player") ||
      !RequireRef(*this, GM->UI, where, "GM.UI")) {
    return;
  }
  Vesk::GameManager* gm = GM.Get();
  Vesk::PlayerManager* p = gm->player.Get();
  Vesk::UiManager* ui = gm->UI.Get();
  bool s = _status;
  if (s) {
    // Taken on entry only. Leaving must not ask WaitingCustomer again, as the binding may have
    // changed during the haircut.
    cuttingAi = WaitingCustomer();
    haircutDone = false;
  }
  SampleAi* customer = cuttingAi.Get();

  p->currentChair = s ? this : nullptr;
  p->usingRaycast = !s;
  p->beingBarber = s;
  bool playerCamera = RequireRef(*this, p->playerCamera, where, "GM.player.playerCamera");
  if (playerCamera) p->playerCamera->SetEnabled(!s);
  if (!s) {
    p->rayCam = p->playerCamera;
  } else if (RequireRef(*this, cam, where, "cam")) {
    p->rayCam = cam;
  }
  bool rig = RequireRef(*this, rotateCamera, where, "rotateCamera");
  if (rig) rotateCamera->SetActive(s);

  if (RequireRef(*this, gm->inventrySet, where, "GM.inventrySet")) {
    eng::Transform* holder = nullptr;
    // Leaving hangs the tools on the player camera, entering on the first child of rotateCamera. A
    // null holder leaves them under their present parent.
    if (!s) {
      holder = playerCamera ? p->playerCamera->transform() : nullptr;
    } else if (rig) {
      holder = rotateCamera->transform()->GetChild(0);
      RequireRef(*this, holder != nullptr, where, "rotateCamera's first child");
    }
    if (holder) {
      eng::Transform* tools = gm->inventrySet->transform();
      // Keeping the world pose while changing parent lets the two tweens glide the tools to the
      // holder's origin rather than jump there.
      tools->SetParent(holder, true);
      eng::Tweens::LocalMove(tools, eng::Vectors::Zero, 1);
      eng::Tweens::LocalRotate(tools, eng::IdentityQuat(), 1);
    }
  }
  if (RequireRef(*this, ui->shopToggleBTN, where, "GM.UI.shopToggleBTN"))
    ui->shopToggleBTN->gameObject()->SetActive(!s);
  if (RequireRef(*this, ui->miniMap, where, "GM.UI.miniMap")) ui->miniMap->alpha = s ? 0.0f : 1.0f;
  if (customer && RequireRef(*this, customer->m_Collider, where, "sampleAi.m_Collider")) {
    customer->m_Collider->SetEnabled(!s);
  }
  ui->Init_Zoom(s);
  if (customer) ui->Set_HairSystem(s ? cuttingAi : eng::Ref<SampleAi>());
  for (const auto& key : ui->movementkeys) {
    if (RequireRef(*this, key, where, "GM.UI.movementkeys")) key->SetActive(!s);
  }
  p->obj = nullptr;
  // Entering ends here; what follows settles the finished haircut.
  if (s) return;

  if (customer) customer->waiting = false;
  if (auto* spawner = Ai_Manager::instance.Get()) {
    auto& queue = spawner->currentAi_s;
    // The customer test keeps an empty cuttingAi from selecting an entry to erase. Erasing comes
    // before ReSetupWaypoints so that the served customer no longer counts in the queue it works
    // on.
    if (auto it = std::find(queue.begin(), queue.end(), cuttingAi); customer && it != queue.end()) queue.erase(it);
    spawner->ReSetupWaypoints();
  }
  StartRoutine(Ineract());
  // The payment belongs to the haircut that began; a second end has nothing to pay.
  bool served = !cuttingAi.IsEmpty();
  cuttingAi = nullptr;
  if (!served) return;
  if (auto* hub = Vesk::GameManager::instance.Get();
      hub && RequireRef(*this, hub->UI, where, "GameManager.instance.UI")) {
    // The payment is a multiple of 50: a draw of 3 pays 150.
    hub->UI->UpgradeCoins(eng::Random::Range(1, 5) * 50);
    hub->UI->InstantDialogue("Thanks for the hair cut...", eng::Colors::Green);
  }
}

eng::Routine ManHead::Ineract() {
  co_await Vesk::Data::waithalf;
  if (auto* gm = GM.Get()) gm->StopRay();
}
