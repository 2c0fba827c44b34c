#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Vesk {
class UiManager;
}

/// Where a repair job is in its life cycle. A hydrant goes back to Idle when it is
/// fixed and can be broken again; a box or a pipeline ends Finished for the scene.
enum class JobState { Idle, Announced, Broken, Repairing, Finished };

/// The life cycle the three repair jobs share, held by each job: its state with the guard
/// on each step, the phone call after a wait, and the completion's tick, event and task panel.
class RepairJob {
 public:
  JobState state = JobState::Idle;

  /// Whether the job is in one of the two states the step needs; otherwise logs the warning
  /// "where: the job is <state>, ignored" and the caller skips the step.
  bool Accepts(JobState first, JobState second, std::string_view where) const;
  bool Accepts(JobState needed, std::string_view where) const { return Accepts(needed, needed, where); }

  /// Init of an idle job: logs "<name>::Init: the call comes in N s", then after _time s of game
  /// time rings the phone of the HUD that hud finds with the text; reading the call runs setup.
  /// No HUD by then: no call, and the job is idle again.
  template <class Job, class Hud>
  void Announce(Job& job, int _time, std::string_view name, std::string text, Hud hud, void (Job::*setup)()) {
    if (!Accepts(JobState::Idle, std::string(name) + "::Init")) return;
    state = JobState::Announced;
    LogCall(name, _time);
    eng::Ref<Job> self(&job);
    // The routine dies with the job, so this life cycle outlives every call below.
    job.StartRoutine(Ring(
        float(_time),
        [self, hud]() -> Vesk::UiManager* {
          Job* j = self.Get();
          return j ? hud(*j) : nullptr;
        },
        std::move(text),
        [self, setup] {
          if (Job* j = self.Get()) (j->*setup)();
        },
        [this] { state = JobState::Idle; }));
  }

  /// The HUD of the game manager of the moment; null without one.
  static Vesk::UiManager* SceneHud();

  /// Raises comp and opens the task panel; each job ticks its task entry (TickTask) before
  /// or after, in its own order.
  static void Complete(const eng::Event<>& comp);
  /// Turns task entry index on in the HUD's task panel.
  static void TickTask(const eng::Component& job, int index, std::string_view where);

  static const char* StateName(JobState state);

 private:
  static void LogCall(std::string_view name, int seconds);
  static eng::Routine Ring(float seconds, std::function<Vesk::UiManager*()> hud, std::string text,
                           std::function<void()> setup, std::function<void()> noCall);
};
