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

using Vesk::SceneRefs;

SampleAi* ManHead::WaitingCustomer() const {
  SampleAi* customer = sampleAi.Get();
  return customer && customer->waiting ? customer : nullptr;
}

void ManHead::Hit_Activity(bool isHit) { InteractSystem::Hit_Activity(isHit && WaitingCustomer()); }

void ManHead::DoTask() {
  auto* gm = SceneRefs::Require(*this, GM, "ManHead::DoTask", "GM");
  if (!gm) return;
  if (!WaitingCustomer()) {
    gm->StopRay();
    return;
  }
  Hit_Activity(false);
  ReadyForCutting(true);
  if (auto* ui = SceneRefs::Require(*this, gm->UI, "ManHead::DoTask", "GM.UI")) {
    Vesk::Data::EventListener(ui->doneCuttingEvent, [self = eng::Ref<ManHead>(this)] {
      if (ManHead* head = self.Get()) head->HaircutDone();
    });
  }
}

void ManHead::HaircutDone() {
  // One haircut ends, and pays, once however often the event fires.
  if (haircutDone || cuttingAi.IsEmpty()) return;
  haircutDone = true;
  if (auto* sounds = Vesk::SoundEffects::instance.Get()) sounds->PlaySound(sounds->dropPoint);
  Invoke(&ManHead::HairCuttingComplete, 1.5f);
}

void ManHead::HairCuttingComplete() { ReadyForCutting(false); }

void ManHead::ReadyForCutting(bool _status) {
  const char* where = "ManHead::ReadyForCutting";
  auto* gm = SceneRefs::Require(*this, GM, where, "GM");
  auto* p = gm ? SceneRefs::Require(*this, gm->player, where, "GM.player") : nullptr;
  auto* ui = gm ? SceneRefs::Require(*this, gm->UI, where, "GM.UI") : nullptr;
  if (!p || !ui) return;
  bool s = _status;
  if (s) {
    cuttingAi = WaitingCustomer();
    haircutDone = false;
  }
  SampleAi* customer = cuttingAi.Get();

  p->currentChair = s ? this : nullptr;
  p->usingRaycast = !s;
  p->beingBarber = s;
  if (auto* playerCam = SceneRefs::Require(*this, p->playerCamera, where, "GM.player.playerCamera")) {
    playerCam->SetEnabled(!s);
  }
  if (!s) {
    p->rayCam = p->playerCamera;
  } else if (SceneRefs::Require(*this, cam, where, "cam")) {
    p->rayCam = cam;
  }
  auto* rig = SceneRefs::Require(*this, rotateCamera, where, "rotateCamera");
  if (rig) rig->SetActive(s);

  if (auto* tools = SceneRefs::Require(*this, gm->inventrySet, where, "GM.inventrySet")) {
    eng::Transform* holder = nullptr;
    if (s) {
      holder = rig ? SceneRefs::Require(*this, rig->transform()->GetChild(0), where, "rotateCamera's first child")
                   : nullptr;
    } else if (auto* playerCam = p->playerCamera.Get()) {
      holder = playerCam->transform();
    }
    if (holder) {
      tools->transform()->SetParent(holder, true);
      eng::Tweens::LocalMove(tools->transform(), {0, 0, 0}, 1);
      eng::Tweens::LocalRotate(tools->transform(), eng::IdentityQuat(), 1);
    }
  }
  if (auto* toggle = SceneRefs::Require(*this, ui->shopToggleBTN, where, "GM.UI.shopToggleBTN")) {
    toggle->gameObject()->SetActive(!s);
  }
  if (auto* miniMap = SceneRefs::Require(*this, ui->miniMap, where, "GM.UI.miniMap")) miniMap->alpha = s ? 0.0f : 1.0f;
  if (customer) {
    if (auto* body = SceneRefs::Require(*this, customer->m_Collider, where, "sampleAi.m_Collider")) {
      body->SetEnabled(!s);
    }
  }
  ui->Init_Zoom(s);
  if (customer) ui->Set_HairSystem(s ? eng::Ref<SampleAi>(customer) : eng::Ref<SampleAi>());
  for (const auto& key : ui->movementkeys) {
    if (auto* control = SceneRefs::Require(*this, key, where, "GM.UI.movementkeys")) control->SetActive(!s);
  }
  p->obj = nullptr;
  if (s) return;

  if (customer) customer->waiting = false;
  if (auto* spawner = Ai_Manager::instance.Get()) {
    auto& queue = spawner->currentAi_s;
    if (auto it = std::find(queue.begin(), queue.end(), cuttingAi); customer && it != queue.end()) queue.erase(it);
    spawner->ReSetupWaypoints();
  }
  StartRoutine(Ineract());
  // The payment belongs to the haircut that began; a second end has nothing to pay.
  bool served = !cuttingAi.IsEmpty();
  cuttingAi = nullptr;
  if (!served) return;
  if (auto* hub = Vesk::GameManager::instance.Get()) {
    if (auto* hud = SceneRefs::Require(*this, hub->UI, where, "GameManager.instance.UI")) {
      hud->UpgradeCoins(eng::Random::Range(1, 5) * 50);
      hud->InstantDialogue("Thanks for the hair cut...", eng::Color{0, 1, 0, 1});
    }
  }
}

eng::Routine ManHead::Ineract() {
  co_await Vesk::Data::waithalf;
  if (auto* gm = GM.Get()) gm->StopRay();
}
