/*
 * Takes the box through one repair, with job.state deciding what is allowed: SetupMiniGame breaks
 * it, DoTask swaps the player camera for the box camera and opens the door, and StartTapGame hands
 * TapFunc and Repaired to the tap system. Each tap advances index by one, which picks the next
 * plug, socket and colour. Repaired closes the door, and only then returns the view, marks the job
 * finished and reports it. Tweens and taps call back later, so they hold a Ref and check it first.
 */
#include "game/townjobs/ElectricityBox.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/Interaction/TapSystem.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/Scripts/Managers/UiManager.h"
#include "kits/indicator/OffscreenMarker.h"

using Vesk::RequireRef;

void ElectricityBox::OnCreate() {
  if (auto* spark = sparkSound.Get()) {
    // A source whose enable step is still to come starts by itself when it comes.
    if (spark->isActiveAndEnabled()) {
      spark->Play();
    } else {
      spark->playOnAwake = true;
    }
  }
  // Besides marking the box fixed, this turns the box camera off and clears the minimap route,
  // whatever the scene had set.
  Fixed_Electricity(true);
}

void ElectricityBox::OnDisable() {
  // Repairing is the state in which the player camera is off, from DoTask until the door has
  // closed again; in other states there is no view to give back.
  if (job.state != JobState::Repairing) return;
  // With the scene going down there may be no player left to give the view back to.
  Vesk::GameManager* gm = GM.Get();
  eng::Camera* camera = gm && gm->player ? gm->player->playerCamera.Get() : nullptr;
  if (camera) camera->SetEnabled(true);
}

void ElectricityBox::Init(int _time) {
  job.Announce(*this, _time, "ElectricityBox", "Go and fix the Electricity....",
               [](const ElectricityBox& b) { return b.GM ? b.GM->UI.Get() : nullptr; },
               &ElectricityBox::SetupMiniGame);
}

void ElectricityBox::SetupMiniGame() {
  if (!job.Accepts(JobState::Idle, JobState::Announced, "ElectricityBox::SetupMiniGame")) return;
  job.state = JobState::Broken;
  if (RequireRef(*this, indicator, "ElectricityBox::SetupMiniGame", "indicator")) indicator->SetEnabled(true);
  Fixed_Electricity(false);
}

void ElectricityBox::Fixed_Electricity(bool _status) {
  fixed = _status;
  if (RequireRef(*this, vCam, "ElectricityBox::Fixed_Electricity", "vCam")) vCam->gameObject()->SetActive(false);
  // An empty Ref stands for no route; otherwise the box's own transform is the destination.
  if (auto* gm = GM.Get()) gm->HandleMinimapRoute(_status ? eng::Ref<eng::Transform>() : transform());
}

void ElectricityBox::Hit_Activity(bool isHit) {
  InteractSystem::Hit_Activity(isHit && job.state == JobState::Broken);
}

bool ElectricityBox::PlayerCamera(bool on) {
  constexpr const char* kWhere = "ElectricityBox::PlayerCamera";
  // An unset GM falls back to the global manager, so the camera can still be switched back.
  Vesk::GameManager* gm = GM ? GM.Get() : Vesk::GameManager::instance.Get();
  if (!RequireRef(*this, gm != nullptr, kWhere, "GM") || !RequireRef(*this, gm->player, kWhere, "GM.player") ||
      !RequireRef(*this, gm->player->playerCamera, kWhere, "GM.player.playerCamera")) {
    return false;
  }
  gm->player->playerCamera->SetEnabled(on);
  return true;
}

void ElectricityBox::DoTask() {
  constexpr const char* kWhere = "ElectricityBox::DoTask";
  // The view moves to the box camera only when the player camera can come back.
  if (job.state != JobState::Broken || !GM || !RequireRef(*this, vCam, kWhere, "vCam") || !PlayerCamera(false)) {
    InteractSystem::DoTask();
    return;
  }
  // Set before the door moves, so another use during the opening takes the branch above and does
  // not start a second repair.
  job.state = JobState::Repairing;
  TaskFunc();
  if (RequireRef(*this, m_Collider, kWhere, "m_Collider")) m_Collider->SetEnabled(false);
  if (RequireRef(*this, indicator, kWhere, "indicator")) indicator->SetEnabled(false);
  eng::Ref<ElectricityBox> self(this);
  auto start = [self] {
    if (ElectricityBox* box = self.Get()) box->StartTapGame();
  };
  // The taps start only after the door's one-second turn; without a door they start at once.
  if (RequireRef(*this, door, kWhere, "door")) {
    eng::Tweens::LocalRotate(door.Get(), eng::Vec3(0, 0, -178), 1)
        .OnStart([] { Vesk::SoundEffects::PlayEffect(&Vesk::SoundEffects::swipe); })
        .OnComplete(start);
  } else {
    start();
  }
  InteractSystem::DoTask();
}

void ElectricityBox::TaskFunc() {
  if (RequireRef(*this, vCam, "ElectricityBox::TaskFunc", "vCam")) vCam->gameObject()->SetActive(true);
  if (GM && RequireRef(*this, GM->UI, "ElectricityBox::TaskFunc", "GM.UI") &&
      RequireRef(*this, GM->UI->contollerCnvs, "ElectricityBox::TaskFunc", "GM.UI.contollerCnvs")) {
    GM->UI->contollerCnvs->SetActive(false);
  }
}

void ElectricityBox::StartTapGame() {
  constexpr const char* kWhere = "ElectricityBox::StartTapGame";
  if (!GM || !RequireRef(*this, GM->UI, kWhere, "GM.UI") ||
      !RequireRef(*this, GM->UI->tapSystem, kWhere, "GM.UI.tapSystem")) {
    // Without the tap game the repair cannot run: the view goes back at once.
    Repaired();
    return;
  }
  eng::Ref<ElectricityBox> self(this);
  GM->UI->tapSystem->Re_Initialize(
      "Tap to fix wires...", false, 35,
      [self] {
        if (ElectricityBox* box = self.Get()) box->Repaired();
      },
      [self] {
        if (ElectricityBox* box = self.Get()) box->TapFunc();
      });
}

void ElectricityBox::TapFunc() {
  constexpr const char* kWhere = "ElectricityBox::TapFunc";
  // With three wires, taps 0, 1 and 2 join them and tap 3 lights the bulb; further taps light it
  // again without touching the lists.
  const size_t k = size_t(index);
  // Advanced before the checks below, so a wire with a missing part is passed over and does not
  // hold up the next tap.
  ++index;
  if (k >= switchMale.size()) {
    if (RequireRef(*this, bulbMat != nullptr, kWhere, "bulbMat")) bulbMat->EnableKeyword("_EMISSION");
    Vesk::SoundEffects::PlayEffect(&Vesk::SoundEffects::dropPoint);
    return;
  }
  const std::string wire = "[" + std::to_string(k) + "]";
  eng::Transform* plug = switchMale[k].Get();
  eng::Transform* socket = k < switchFemale.size() ? switchFemale[k].Get() : nullptr;
  // All three lists must reach k; the colour check also covers the unchecked index in DrawWire.
  if (!RequireRef(*this, plug != nullptr, kWhere, "switchMale" + wire) ||
      !RequireRef(*this, socket != nullptr, kWhere, "switchFemale" + wire) ||
      !RequireRef(*this, k < color.size(), kWhere, "color" + wire)) {
    return;
  }
  // Both ends are read before the plug moves, so the line spans the whole gap and stays there
  // while the plug travels along it.
  const eng::Vec3 p0 = plug->position(), p1 = socket->position();
  DrawWire(int(k), p0, p1);
  eng::Tweens::Move(plug, p1, 0.5f).OnStart([] { Vesk::SoundEffects::PlayEffect(&Vesk::SoundEffects::swipe); });
}

void ElectricityBox::DrawWire(int k, eng::Vec3 from, eng::Vec3 to) {
  auto* wire = eng::World::Current().CreateObject("LineRendererObj_" + std::to_string(k));
  auto* line = wire->AddComponent<eng::LineRenderer>();
  line->materials = {std::make_shared<eng::Material>(std::string(eng::Shaders::SpritesDefault))};
  line->widthMultiplier = 0.01f;
  line->startColor = line->endColor = color[size_t(k)];
  // The points are world positions, so the new object's own pose has no effect on the line.
  line->useWorldSpace = true;
  line->positions = {from, to};
}

void ElectricityBox::Repaired() {
  eng::Ref<ElectricityBox> self(this);
  auto closed = [self] {
    ElectricityBox* box = self.Get();
    if (!box) return;
    // The result is ignored on purpose of the flow: even without a player camera the job is still
    // finished and reported.
    box->PlayerCamera(true);
    box->Fixed_Electricity(true);
    // SetupMiniGame accepts only Idle and Announced, so Finished keeps the box from being broken
    // again.
    box->job.state = JobState::Finished;
    RepairJob::TickTask(*box, 1, "ElectricityBox::Repaired");
    RepairJob::Complete(box->comp);
  };
  if (auto* d = door.Get()) {
    // The two-second delay and one-second turn put the hand-back three seconds after the last tap
    // result.
    eng::Tweens::LocalRotate(d, eng::IdentityQuat(), 1).SetDelay(2).OnComplete(closed);
  } else {
    closed();
  }
}
