#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "game/EngineTypes.h"
#include "game/Scripts/Interaction/InteractSystem.h"
#include "game/Scripts/Managers/Data.h"
#include "game/townjobs/RepairJob.h"

namespace kit {
class OffscreenMarker;
}

/// The broken electricity box: announced by phone; its repair opens the door in the
/// box's own camera and joins one wire per tap of the tap game, then lights the bulb.
class ElectricityBox : public InteractSystem, public Vesk::IMiniGame {
 public:
  eng::Ref<eng::Camera> vCam;
  eng::Ref<eng::Transform> door;
  eng::Ref<eng::Collider> m_Collider;
  eng::Ref<kit::OffscreenMarker> indicator;
  eng::Ref<eng::AudioSource> sparkSound;
  eng::Ref<eng::ParticleSystem> sparkParticle;
  eng::MaterialPtr bulbMat;
  std::vector<eng::Ref<eng::Transform>> switchMale;
  std::vector<eng::Ref<eng::Transform>> switchFemale;
  std::vector<eng::Color> color;
  eng::Event<> comp;

  bool isFixed() const { return fixed; }
  JobState State() const { return job.state; }

  /// Starts the spark sound; the box starts fixed.
  void OnCreate() override;
  /// Gives the view back to the player should the box go away mid-repair.
  void OnDisable() override;
  /// The phone rings _time s later; reading the call breaks the box. Only before its one repair.
  void Init(int _time) override;
  /// Marker on, then broken. Only before the repair.
  void SetupMiniGame();
  /// Box camera off; fixed hides the route, broken routes the player here.
  void Fixed_Electricity(bool _status);
  void Hit_Activity(bool isHit) override;
  /// Starts the repair of a broken box; anything else only clears the look feedback.
  void DoTask() override;
  /// The box camera on, the touch controls off.
  void TaskFunc();
  /// One tap: the next wire joined, or the bulb lit once every wire is.
  void TapFunc();

 private:
  void StartTapGame();
  void Repaired();
  /// The player camera component on or off; false when it is missing.
  bool PlayerCamera(bool on);
  void DrawWire(int k, eng::Vec3 from, eng::Vec3 to);

  int index = 0;
  bool fixed = true;
  RepairJob job;
};
