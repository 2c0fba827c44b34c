/*
 * Runs a repair that can be repeated: SetupMiniGame breaks the hydrant and starts the water,
 * DoTask brings out the wrench and opens the tap game, and Repaired stops the water and puts the
 * wrench away. FixedHydrant keeps the flag, camera, water, sound and minimap route in step, so a
 * change between broken and fixed goes through it. job.state guards the order, from Broken to
 * Repairing and back to Idle. The tap callbacks and wrench tweens hold a Ref, since they run
 * later.
 */
#include "game/townjobs/FireHydrant.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/Interaction/TapSystem.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/UiManager.h"
#include "kits/indicator/OffscreenMarker.h"

using Vesk::RequireRef;

namespace {
// Euler angles in degrees: from -35 to 25 about x, one stroke turns the wrench by 60.
const eng::Vec3 kWrenchUp{-35, 0, 0};
const eng::Vec3 kWrenchDown{25, 0, 0};
}  // namespace

void FireHydrant::OnCreate() {
  Vesk::Data::SetVolume(waterSound.Get());
  // Gives a known start: hydrant camera off, water and sound stopped, no route on the minimap.
  FixedHydrant(true);
}

void FireHydrant::Init(int _time) {
  job.Announce(*this, _time, "FireHydrant", "Go and fix the fire hydrant placed on the road....",
               [](const FireHydrant& h) { return h.GM ? h.GM->UI.Get() : nullptr; },
               &FireHydrant::SetupMiniGame);
}

void FireHydrant::SetupMiniGame() {
  // A hydrant already broken or under repair is refused, so a late call cannot restart the water
  // in the middle of a repair.
  if (!job.Accepts(JobState::Idle, JobState::Announced, "FireHydrant::SetupMiniGame")) return;
  job.state = JobState::Broken;
  if (RequireRef(*this, indicator, "FireHydrant::SetupMiniGame", "indicator")) indicator->SetEnabled(true);
  FixedHydrant(false);
}

void FireHydrant::FixedHydrant(bool _status) {
  fixed = _status;
  if (RequireRef(*this, vCam, "FireHydrant::FixedHydrant", "vCam")) vCam->SetActive(false);
  if (auto* water = waterParticle.Get()) {
    if (_status) {
      water->Stop();
    } else {
      water->Play();
    }
  }
  if (auto* sound = waterSound.Get()) {
    if (_status) {
      sound->Stop();
    } else {
      sound->Play();
    }
  }
  if (auto* gm = GM.Get()) gm->HandleMinimapRoute(_status ? eng::Ref<eng::Transform>() : transform());
}

// Offered only while broken: a running tap game is not offered again.
void FireHydrant::Hit_Activity(bool isHit) { InteractSystem::Hit_Activity(isHit && job.state == JobState::Broken); }

void FireHydrant::DoTask() {
  if (job.state != JobState::Broken) {
    InteractSystem::DoTask();
    return;
  }
  // Set before the tap game opens, so a further use only reaches the base action.
  job.state = JobState::Repairing;
  TaskFunc();
  if (RequireRef(*this, indicator, "FireHydrant::DoTask", "indicator")) indicator->SetEnabled(false);
  if (RequireRef(*this, wrench, "FireHydrant::DoTask", "wrench")) {
    // Posed before it is shown, so the wrench appears raised and not in the pose the last repair
    // left.
    wrench->transform()->SetLocalEulerAngles(kWrenchUp);
    wrench->SetActive(true);
  }
  if (RequireRef(*this, wrenchBody, "FireHydrant::DoTask", "wrenchBody")) {
    eng::Tweens::LocalMove(wrenchBody.Get(), {0, 0, 0}, 1);
    eng::Tweens::LocalRotate(wrenchBody.Get(), eng::IdentityQuat(), 1);
  }
  InteractSystem::DoTask();
}

void FireHydrant::TaskFunc() {
  if (RequireRef(*this, vCam, "FireHydrant::TaskFunc", "vCam")) vCam->SetActive(true);
  if (!GM || !RequireRef(*this, GM->UI, "FireHydrant::TaskFunc", "GM.UI") ||
      !RequireRef(*this, GM->UI->tapSystem, "FireHydrant::TaskFunc", "GM.UI.tapSystem")) {
    return;
  }
  eng::Ref<FireHydrant> self(this);
  GM->UI->tapSystem->Re_Initialize(
      "Tap to Fix Hydrant...", true, 15,
      [self] {
        if (FireHydrant* h = self.Get()) h->Repaired();
      },
      [self] {
        if (FireHydrant* h = self.Get()) h->SwingWrench();
      });
}

// Turns the wrench to a local angle and then runs done, which may be empty; SwingWrench's return
// stroke passes none.
void FireHydrant::TurnWrench(eng::Vec3 euler, float seconds, std::function<void()> done) {
  eng::Transform* w = wrench ? wrench->transform() : nullptr;
  if (!w) {
    // The completion still runs without its wrench.
    if (done) done();
    return;
  }
  auto tween = eng::Tweens::LocalRotate(w, euler, seconds);
  if (done) tween.OnComplete(std::move(done));
}

void FireHydrant::SwingWrench() {
  eng::Ref<FireHydrant> self(this);
  // A tap gives a stroke of 0.35 s down and 0.25 s back up, 0.6 s together; the return is chained
  // so that it starts from the lowered pose.
  TurnWrench(kWrenchDown, 0.35f, [self] {
    if (FireHydrant* h = self.Get()) h->TurnWrench(kWrenchUp, 0.25f);
  });
}

void FireHydrant::Repaired() {
  // The water stops and the hydrant camera goes off at once, while the state stays Repairing until
  // the last half-second stroke is over.
  FixedHydrant(true);
  eng::Ref<FireHydrant> self(this);
  TurnWrench(kWrenchDown, 0.5f, [self] {
    FireHydrant* h = self.Get();
    if (!h) return;
    h->gameObject()->layer = eng::Layers::kDefault;
    RepairJob::TickTask(*h, 0, "FireHydrant::Repaired");
    if (auto* w = h->wrench.Get()) w->SetActive(false);
    // Fixed again: a later call may break it anew.
    h->job.state = JobState::Idle;
    // Comes after the state is Idle again, so anything the completion sets off finds a hydrant
    // that can be announced anew.
    RepairJob::Complete(h->comp);
  });
}
