#pragma once
#include "engine/core/Event.h"
#include "game/EngineTypes.h"
#include "game/Scripts/Interaction/InteractSystem.h"
#include "game/Scripts/Managers/Data.h"
#include "game/townjobs/RepairJob.h"

namespace kit {
class OffscreenMarker;
}

/// The leaking fire hydrant: announced by phone, it sprays until the player fills
/// the tap game in its close-up camera, a wrench swinging at every tap.
class FireHydrant : public InteractSystem, public Vesk::IMiniGame {
 public:
  eng::Ref<eng::SceneObject> vCam;
  eng::Ref<eng::SceneObject> handle;
  eng::Ref<eng::SceneObject> wrench;
  eng::Ref<eng::Transform> wrenchBody;
  eng::Ref<kit::OffscreenMarker> indicator;
  eng::Ref<eng::AudioSource> waterSound;
  eng::Ref<eng::ParticleSystem> waterParticle;
  eng::Event<> comp;

  bool isFixed() const { return fixed; }
  JobState State() const { return job.state; }

  /// The leak sound takes the stored volume; the hydrant starts fixed.
  void OnCreate() override;
  /// The phone rings _time s later; reading the call breaks the hydrant. Only while idle.
  void Init(int _time) override;
  /// Fixed: close-up camera off, water and leak stopped, route hidden; broken: water on, route to here.
  void FixedHydrant(bool _status);
  void Hit_Activity(bool isHit) override;
  /// Starts the repair of a broken hydrant; anything else only clears the look feedback.
  void DoTask() override;
  /// The close-up camera on and the tap game started.
  void TaskFunc();

 private:
  void SetupMiniGame();
  void SwingWrench();
  void Repaired();
  void TurnWrench(eng::Vec3 euler, float seconds, std::function<void()> done = {});

  bool fixed = true;
  RepairJob job;
};
