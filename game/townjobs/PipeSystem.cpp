/*
 * Holds the state of the whole pipeline job, which the single Pipe pieces report to. Init
 * announces the job by phone, SetupMiniGame breaks the pipeline, RepairStarted marks the first
 * pickup and PipeFitted counts up to completion. Fixed_Pipes is the one switch between the two
 * looks of the pipeline, used at creation, on breaking and on completion.
 */
#include "game/townjobs/PipeSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/UiManager.h"
#include "kits/indicator/OffscreenMarker.h"

void PipeSystem::OnCreate() {
  if (auto* leak = leakingSound.Get()) leak->SetVolume(Vesk::Data::LoadDataFloat(Vesk::Data::volumeData) * 0.5f);
  Fixed_Pipes(true);
  totalFix = 0;
}

void PipeSystem::Init(int _time) {
  job.Announce(*this, _time, "PipeSystem", "Go and fix gass piplines....",
               [](const PipeSystem&) { return RepairJob::SceneHud(); },
               &PipeSystem::SetupMiniGame);
}

void PipeSystem::SetupMiniGame() {
  // Announced is the usual way in, through the phone call; Idle lets the job be broken without
  // one. A repeated call finds it Broken or later and is ignored, so a repair under way is not
  // reset.
  if (!job.Accepts(JobState::Idle, JobState::Announced, "PipeSystem::SetupMiniGame")) return;
  job.state = JobState::Broken;
  Fixed_Pipes(false);
}

void PipeSystem::Fixed_Pipes(bool _status) {
  pipeLineFixed = _status;
  if (auto* marker = indicator.Get()) marker->SetEnabled(!_status);
  if (auto* gm = Vesk::GameManager::instance.Get()) {
    gm->HandleMinimapRoute(_status ? eng::Ref<eng::Transform>() : transform());
  }
  if (auto* leak = leakingSound.Get()) {
    if (_status) {
      leak->Stop();
    } else {
      leak->Play();
    }
  }
  // The ghosts and the interactive pieces show while the pipeline is broken, and the finished
  // pipes show in their place once it is fixed.
  PipeHandle(transparentPipe, !_status);
  PipeHandle(fixPipe, _status);
  PipeHandle(Interactive, !_status);
}

void PipeSystem::PipeHandle(const std::vector<eng::Ref<eng::SceneObject>>& _pipes, bool _status) {
  for (size_t i = 0; i < _pipes.size(); ++i) {
    if (Vesk::RequireRef(*this, _pipes[i], "PipeSystem::PipeHandle", "pipe " + std::to_string(i))) {
      _pipes[i]->SetActive(_status);
    }
  }
}

void PipeSystem::MiniRoute(eng::Ref<eng::Transform> _transform) {
  if (auto* gm = Vesk::GameManager::instance.Get()) gm->HandleMinimapRoute(std::move(_transform));
}

void PipeSystem::RepairStarted() {
  // Later pickups find the state already Repairing and change nothing.
  if (job.state == JobState::Broken) job.state = JobState::Repairing;
}

void PipeSystem::PipeFitted() {
  ++totalFix;
  // The first and second pipe stop here. The third goes on, and the Finished state keeps a further
  // call from paying out twice.
  if (totalFix < 3 || job.state == JobState::Finished) return;
  job.state = JobState::Finished;
  Fixed_Pipes(true);
  // Draws of 4 to 7 pay 20, 25, 30 or 35 coins.
  if (auto* ui = RepairJob::SceneHud()) ui->AddCoins(5 * eng::Random::Range(4, 8));
  RepairJob::Complete(comp);
  RepairJob::TickTask(*this, 2, "PipeSystem::PipeFitted");
}
