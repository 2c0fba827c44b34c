#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vesk {
class UiManager;
}

/// Where a repair job is in its life cycle. A hydrant goes back to Idle when it is
/// fixed and can be broken again; a box or a pipeline ends Finished for the scene.
enum class JobState { Idle, Announced, Broken, Repairing, Finished };

/// The steps the three repair jobs share: the guard on each step, the phone call
/// after a wait, and the completion's task tick, event and task panel.
class RepairJob {
 public:
  /// Whether the job is in one of the two states the step needs; otherwise logs the warning
  /// "where: the job is <state>, ignored" and the caller skips the step.
  static bool Accepts(JobState state, JobState first, JobState second, std::string_view where);
  static bool Accepts(JobState state, JobState needed, std::string_view where) {
    return Accepts(state, needed, needed, where);
  }

  /// Waits seconds of game time, then rings the phone of the HUD that hud gives with the text;
  /// reading the call runs setup. No HUD then: no call, and noCall runs.
  static eng::Routine Announce(float seconds, std::function<Vesk::UiManager*()> hud, std::string text,
                               std::function<void()> setup, std::function<void()> noCall);

  /// The HUD of the game manager of the moment; null without one.
  static Vesk::UiManager* SceneHud();

  /// Ticks task entry index, raises comp and opens the task panel, in the order a job gives:
  /// tickFirst for the hydrant and the box, after the panel for the gas pipes.
  static void Complete(const eng::Component& job, int index, const eng::Event<>& comp, bool tickFirst,
                       std::string_view where);
  /// Turns task entry index on in the HUD's task panel.
  static void TickTask(const eng::Component& job, int index, std::string_view where);

  static const char* StateName(JobState state);
};
