#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "game/EngineTypes.h"
#include "game/Scripts/Managers/Data.h"
#include "game/townjobs/RepairJob.h"

namespace kit {
class OffscreenMarker;
}

/// The gas pipeline that lost its pipes: announced by phone; while broken it leaks, shows
/// ghost pipes and loose pipes; three pipes carried into their slots fix it (see Pipe).
class PipeSystem : public eng::Component, public Vesk::IMiniGame {
 public:
  eng::Ref<eng::ParticleSystem> dustParticles;
  eng::Ref<eng::AudioSource> leakingSound;
  int currentIndex = 0;
  int totalFix = 0;
  eng::Ref<kit::OffscreenMarker> indicator;
  bool pipeLineFixed = false;
  std::vector<eng::Ref<eng::SceneObject>> transparentPipe;
  std::vector<eng::Ref<eng::SceneObject>> fixPipe;
  std::vector<eng::Ref<eng::SceneObject>> Interactive;
  eng::Event<> comp;

  JobState State() const { return job.state; }

  /// The leak at half the stored volume; the pipeline starts fixed with no pipe fitted.
  void OnCreate() override;
  /// The phone rings _time s later; reading the call breaks the pipeline. Only before its one repair.
  void Init(int _time) override;
  /// Breaks the pipeline; only before the repair.
  void SetupMiniGame();
  /// Marker, route, leak and the three groups of pieces for the fixed or the broken pipeline.
  void Fixed_Pipes(bool _status);
  /// Every object of the list active or inactive.
  void PipeHandle(const std::vector<eng::Ref<eng::SceneObject>>& _pipes, bool _status);
  /// A minimap route to the point, or none for an empty one.
  void MiniRoute(eng::Ref<eng::Transform> _transform);

  /// A pipe was fitted: counted, and the third completes the job (award, event, task panel, tick).
  void PipeFitted();
  /// The first action on a piece: the job is in repair from then on.
  void RepairStarted();

 private:
  RepairJob job;
};
