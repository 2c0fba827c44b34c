/*
 * Runs both halves of the pipeline repair: taking a loose pipe into the hands and fitting it into
 * a slot. Picking up records the pipe's number in the shared PipeSystem and parents the pipe to
 * the player's pickedPoint; using a slot finds the pipe there through Carried and compares the
 * slot's number with the recorded one. A match moves the pipe under the slot and reports it to
 * PipeSystem, which counts it. The tweens only finish the visuals; the game state changes before
 * they start.
 */
#include "game/townjobs/Pipe.h"

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/townjobs/PipeSystem.h"
#include "kits/indicator/OffscreenMarker.h"

using Vesk::RequireRef;

namespace {

template <class T>
void DestroyOwn(eng::SceneObject& object) {
  if (auto* c = object.GetComponent<T>()) eng::World::Current().Destroy(c);
}

}  // namespace

// The held object is taken to be the first child of pickedPoint, where PickUp puts it, so nothing
// else may sit before it there. The type check keeps a slot from being mistaken for a carried
// pipe.
Pipe* Pipe::Carried(const Vesk::PlayerManager& player) {
  if (!player.pickedObject) return nullptr;
  eng::Transform* point = player.pickedPoint.Get();
  eng::Transform* held = point ? point->GetChild(0) : nullptr;
  Pipe* pipe = held ? held->gameObject()->GetComponent<Pipe>() : nullptr;
  return pipe && pipe->pipeType == PipeType::PipeObject ? pipe : nullptr;
}

// Passes the look feedback on just when a use could do something: a loose pipe needs empty hands,
// an open slot needs a carried pipe. A fixed pipeline gives no feedback.
void Pipe::Hit_Activity(bool isHit) {
  Vesk::GameManager* gm = GM.Get();
  PipeSystem* system = pipeSystem.Get();
  if (!gm || !system || system->pipeLineFixed || !gm->player) return;
  const Vesk::PlayerManager& player = *gm->player;
  if (pipeType == PipeType::PipeObject) {
    if (!player.pickedObject) InteractSystem::Hit_Activity(isHit);
  } else if (Carried(player) && !isFixed) {
    // A slot takes only a pipe: never furniture, whatever the shared hands-full flag says.
    InteractSystem::Hit_Activity(isHit);
  }
}

void Pipe::DoTask() {
  constexpr const char* kWhere = "Pipe::DoTask";
  if (!RequireRef(*this, GM, kWhere, "GM") || !RequireRef(*this, GM->player, kWhere, "GM.player") ||
      !RequireRef(*this, pipeSystem, kWhere, "pipeSystem")) {
    return;
  }
  Vesk::PlayerManager& player = *GM->player;
  if (pipeSystem->pipeLineFixed) {
    GM->StopRay();
    return;
  }
  if (pipeType == PipeType::PipeObject) {
    if (player.pickedObject) return;
    PickUp(player);
  } else if (Pipe* carried = Carried(player); carried && !isFixed) {
    // currentIndex holds the number of the pipe picked up last. With pipe 2 in hand, slot 1 shows
    // the message and leaves the pipe in the hands, while slot 2 takes it.
    if (placeNum == pipeSystem->currentIndex) {
      Fit(player, *carried);
    } else if (RequireRef(*this, GM->UI, kWhere, "GM.UI")) {
      GM->UI->InstantDialogue("Fix pipe on right place", eng::Colors::Red);
    }
  }
  // Also reached after a wrong slot or a slot used without a pipe, so the route and the look
  // feedback are cleared then too. CommonEnd relies on the GM and pipeSystem checks at the top.
  CommonEnd();
}

void Pipe::PickUp(Vesk::PlayerManager& player) {
  // Checked before any state changes, so a missing hand point leaves the pipe on the ground and
  // the hands empty.
  if (!RequireRef(*this, player.pickedPoint, "Pipe::PickUp", "GM.player.pickedPoint")) return;
  pipeSystem->currentIndex = placeNum;
  pipeSystem->RepairStarted();
  player.pickedObject = true;
  // The marker goes from the loose pipe to pipeTransparent below, so the indicator now leads to
  // where the pipe belongs. Without a rigidbody and collider, physics no longer moves the held
  // pipe or finds it in its queries.
  DestroyOwn<kit::OffscreenMarker>(*gameObject());
  DestroyOwn<eng::Rigidbody>(*gameObject());
  DestroyOwn<eng::Collider>(*gameObject());
  transform()->SetParent(player.pickedPoint.Get(), true);
  eng::Ref<eng::Transform> self(transform());
  eng::Tweens::LocalMove(transform(), {0, 0, 0}, 1).OnStart([self] {
    if (eng::Transform* t = self.Get()) eng::Tweens::LocalRotate(t, eng::IdentityQuat(), 1);
    Vesk::SoundEffects::PlayEffect(&Vesk::SoundEffects::pickup);
  });
  if (RequireRef(*this, pipeTransparent, "Pipe::PickUp", "pipeTransparent")) {
    pipeTransparent->AddComponent<kit::OffscreenMarker>();
  }
}

void Pipe::Fit(Vesk::PlayerManager& player, Pipe& pipe) {
  // Set before the flight starts, so the slot cannot take a second pipe during that second.
  isFixed = true;
  gameObject()->layer = eng::Layers::NameToLayer(Vesk::Data::IgnoreRay);
  DestroyOwn<eng::Collider>(*gameObject());
  eng::Transform* carried = pipe.transform();
  // Leaving pickedPoint is what makes Carried return null from now on; clearing pickedObject below
  // frees the hands for the next pipe.
  carried->SetParent(transform(), true);
  eng::Ref<eng::Transform> piece(carried);
  eng::Ref<Pipe> self(this);
  eng::Tweens::LocalMove(carried, {0, 0, 0}, 1)
      .OnStart([piece] {
        if (eng::Transform* t = piece.Get()) eng::Tweens::LocalRotate(t, eng::IdentityQuat(), 1);
        Vesk::SoundEffects::PlayEffect(&Vesk::SoundEffects::dropPoint);
      })
      .OnComplete([self] {
        if (Pipe* slot = self.Get()) slot->FittingEnd();
      });
  player.pickedObject = false;
  // The third pipe completes the job at once, while it still flies into place.
  pipeSystem->PipeFitted();
}

// Runs when the pipe has arrived, possibly after PipeFitted has already finished the job. The dust
// is a clone, so the shared particle system stays available to the other slots, and it is
// destroyed after 1.5 s.
void Pipe::FittingEnd() {
  if (auto* ghost = pipeTransparent.Get()) ghost->SetActive(false);
  DestroyOwn<kit::OffscreenMarker>(*gameObject());
  onPlace.Invoke();
  PipeSystem* system = pipeSystem.Get();
  if (!system || !RequireRef(*this, system->dustParticles, "Pipe::FittingEnd", "pipeSystem.dustParticles")) return;
  eng::CloneOptions where;
  where.parent = transform();
  eng::SceneObject* dust = eng::World::Current().Clone(*system->dustParticles->gameObject(), where);
  dust->SetActive(true);
  if (auto* puff = dust->GetComponent<eng::ParticleSystem>()) puff->Play();
  eng::World::Current().Destroy(dust, 1.5f);
}

void Pipe::CommonEnd() {
  if (auto* marker = pipeSystem->indicator.Get()) marker->SetEnabled(false);
  GM->HandleMinimapRoute({});
  if (auto* ui = GM->UI.Get()) {
    if (auto* cross = ui->crossHair.Get()) cross->color = eng::Colors::Red;
    if (auto* action = ui->actionButton.Get()) action->gameObject()->SetActive(false);
  }
}
