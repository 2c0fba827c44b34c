/*
 * Lets the player collect a piece of garbage into the carried bin. A use switches the collider off
 * and starts the timer that restores it, then opens the bin's lid and hands over to Collect. From
 * there the work runs as a chain of tween callbacks: a hop to the bin's movePoint at half size, a
 * drop into the bin down to zero size, the lid closing, and the piece's destruction 2 s later.
 * Each callback looks its piece and bin up again, so the chain ends quietly when one of them is
 * gone.
 */
#include "game/townjobs/Garbage.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/Managers/Data.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "game/Scripts/Managers/UiManager.h"
#include "game/townjobs/Bin.h"

using Vesk::RequireRef;

void Garbage::Hit_Activity(bool isHit) { InteractSystem::Hit_Activity(isHit); }

void Garbage::DoTask() {
  // The collider goes off before the checks and comes back by timer, so none of the early returns
  // below can leave the piece unusable for good.
  if (auto* c = m_Collider.Get()) c->SetEnabled(false);
  InteractSystem::DoTask();
  StartRoutine(EnableColliderLater());
  if (!RequireRef(*this, GM, "Garbage::DoTask", "GM") || !RequireRef(*this, GM->player, "Garbage::DoTask", "GM.player")) {
    return;
  }
  Vesk::PlayerManager& player = *GM->player;
  if (player.beingBarber) return;
  Bin* bin = player.bin.Get();
  if (player.haveBin && RequireRef(*this, bin != nullptr, "Garbage::DoTask", "GM.player.bin")) {
    transform()->SetParent(nullptr, true);
    if (!RequireRef(*bin, bin->lit, "Garbage::DoTask", "lit")) return;
    eng::Ref<Garbage> self(this);
    eng::Ref<Bin> target(bin);
    eng::Tweens::LocalRotate(bin->lit->transform(), rot, 0.25f).OnComplete([self, target] {
      Garbage* piece = self.Get();
      Bin* b = target.Get();
      if (piece && b) piece->Collect(*b);
    });
  } else if (!player.haveBin) {
    if (RequireRef(*this, GM->UI, "Garbage::DoTask", "GM.UI")) GM->UI->InstantDialogue(" Get the trash bin first .... ");
    eng::Tweens::ShakeScale(transform(), 1);
  }
}

eng::Routine Garbage::EnableColliderLater() {
  co_await Vesk::Data::wait3;
  if (auto* c = m_Collider.Get()) c->SetEnabled(true);
}

void Garbage::Collect(Bin& bin) {
  Vesk::SoundEffects::PlayEffect(&Vesk::SoundEffects::pickup);
  // Range leaves out its upper bound: a draw of 5, 6 or 7 adds 25, 30 or 35. The value is added
  // before the flight, so it counts even if the animation is cut short.
  bin.totalCost += 5 * eng::Random::Range(5, 8);
  if (!RequireRef(bin, bin.movePoint, "Garbage::Collect", "movePoint")) return;
  eng::Ref<Garbage> self(this);
  eng::Ref<Bin> target(&bin);
  const eng::Vec3 half = transform()->localScale() * 0.5f;
  eng::Tweens::Move(transform(), bin.movePoint->position(), 0.25f)
      .OnStart([self, half] {
        if (Garbage* piece = self.Get()) eng::Tweens::Scale(piece->transform(), half, 0.25f);
      })
      .OnComplete([self, target] {
        Garbage* piece = self.Get();
        Bin* b = target.Get();
        if (!piece || !b) return;
        // The bin's position is read here, when the first hop ends, so a bin carried on in the
        // meantime is still reached; movement during the last 0.15 s is not followed.
        eng::Tweens::Move(piece->transform(), b->transform()->position(), 0.15f)
            .OnStart([self] {
              if (Garbage* p = self.Get()) eng::Tweens::Scale(p->transform(), {0, 0, 0}, 0.15f);
            })
            .OnComplete([self, target] {
              Garbage* p = self.Get();
              Bin* into = target.Get();
              if (!p || !into) return;
              Vesk::SoundEffects::PlayEffect(&Vesk::SoundEffects::closeBinLit);
              if (auto* dust = into->dustParticle.Get()) dust->Play();
              if (!into->lit) return;
              eng::Tweens::LocalRotate(into->lit->transform(), eng::IdentityQuat(), 0.15f)
                  .SetDelay(0.2f)
                  .OnComplete([self, target] {
                    if (Bin* shut = target.Get(); shut && shut->dustParticle) shut->dustParticle->Stop();
                    if (Garbage* done = self.Get()) eng::World::Current().Destroy(done->gameObject(), 2);
                  });
            });
      });
}
