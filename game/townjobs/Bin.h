#pragma once
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"
#include "game/Scripts/Interaction/InteractSystem.h"

/// The trash bin: carried at the player's bin place, it collects garbage and its value;
/// the HUD's trash-bin button sends it back to where it stood and offers the sale.
class Bin : public InteractSystem {
 public:
  eng::Ref<eng::Collider> m_Collider;
  eng::Ref<eng::SceneObject> lit;
  eng::Ref<eng::SceneObject> icon;
  eng::Ref<eng::ParticleSystem> dustParticle;
  eng::Ref<eng::Transform> movePoint;
  int totalCost = 0;

  /// Takes the stand pose the bin returns to.
  void OnEnable() override;
  /// Offered only while not carried, out of barber mode and with no furniture in the hands.
  void Hit_Activity(bool isHit) override;
  /// Picks the bin up (refused while carried, in barber mode or with furniture in the hands).
  void DoTask() override;
  /// The trash-bin button shown (the shop toggle hidden) and bound to RestoreBin.
  void SetupDropBin();
  /// Sends the bin back to its stand; a bin holding a value then offers the sale.
  void RestoreBin();

 private:
  eng::Vec3 startPoint{0, 0, 0};
  eng::Quat startRot{1, 0, 0, 0};
};
