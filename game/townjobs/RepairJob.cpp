/*
 * Provides the steps the repair jobs have in common. An announced job waits in Ring, which then
 * either shows the call, with the job's setup as its follow-up, or returns the job to idle.
 * Complete and TickTask report the finished work to the HUD, which is looked up at the moment of
 * use.
 */
#include "game/townjobs/RepairJob.h"

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/Scripts/Managers/UiManager.h"

using Vesk::RequireRef;

const char* RepairJob::StateName(JobState state) {
  switch (state) {
    case JobState::Idle: return "idle";
    case JobState::Announced: return "announced";
    case JobState::Broken: return "broken";
    case JobState::Repairing: return "being repaired";
    case JobState::Finished: return "finished";
  }
  // Reached just for a value outside the enumeration, since each named state returns above.
  return "";
}

bool RepairJob::Accepts(JobState first, JobState second, std::string_view where) const {
  if (state == first || state == second) return true;
  eng::Log::Warning(std::string(where) + ": the job is " + StateName(state) + ", ignored");
  return false;
}

void RepairJob::LogCall(std::string_view name, int seconds) {
  eng::Log::Info(std::string(name) + "::Init: the call comes in " + std::to_string(seconds) + " s");
}

eng::Routine RepairJob::Ring(float seconds, std::function<Vesk::UiManager*()> hud, std::string text,
                             std::function<void()> setup, std::function<void()> noCall) {
  co_await eng::WaitForSeconds{seconds};
  // The HUD is asked for after the wait, not before, because it may have appeared or gone in the
  // meantime.
  Vesk::UiManager* ui = hud();
  if (!ui) {
    noCall();
    co_return;
  }
  ui->AlertMiniGame(text, std::move(setup));
}

Vesk::UiManager* RepairJob::SceneHud() {
  Vesk::GameManager* gm = Vesk::GameManager::instance.Get();
  return gm ? gm->UI.Get() : nullptr;
}

void RepairJob::TickTask(const eng::Component& job, int index, std::string_view where) {
  Vesk::UiManager* ui = SceneHud();
  if (!RequireRef(job, ui != nullptr, where, "GameManager.instance.UI")) return;
  const std::string name = "GM.UI.minitaskToggleBTNs[" + std::to_string(index) + "]";
  // The range check comes first and stops the second test from indexing past the end. A negative
  // index turns into a huge size_t and fails here as well.
  if (!RequireRef(job, size_t(index) < ui->minitaskToggleBTNs.size(), where, name) ||
      !RequireRef(job, ui->minitaskToggleBTNs[size_t(index)], where, name)) {
    return;
  }
  ui->minitaskToggleBTNs[size_t(index)]->SetIsOn(true);
}

void RepairJob::Complete(const eng::Event<>& comp) {
  // Listeners of comp run before the task panel opens, so what they change is in place by then.
  comp.Invoke();
  if (Vesk::UiManager* ui = SceneHud()) ui->Show_MiniTaskStatus(true);
}
