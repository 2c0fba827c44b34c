#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/script/ScriptCommand.h"
#include "engine/core/Log.h"
#include "engine/core/WorldSystem.h"

namespace eng {
class SceneObject;
class Selectable;
}

namespace app {

/// Plays a parsed script against the current world (see README, "Scripted runs").
/// In the first step of each frame it runs the commands that are due, up to the
/// next one that waits. Input it feeds goes through the InputSystem's queue and so
/// reaches the game in the next frame; widget presses and checks happen at once.
/// A failed command or expectation is logged as an error naming the script line,
/// counted, and the script goes on.
///
/// Add it after the engine systems and, in a window, after the renderer: its
/// render step takes the screenshots of the frame just drawn.
class ScriptRunner final : public eng::WorldSystem, private eng::LogSink {
 public:
  /// Writes the frame just drawn to a PNG file; false on failure.
  using ScreenshotFn = std::function<bool(const std::string& file)>;
  /// Does a window action ("minimise", "restore", "blur", "focus"); false when it could not.
  using WindowFn = std::function<bool(const std::string& action)>;

  /// Without a screenshot or window function (headless) those commands are skipped with a warning.
  explicit ScriptRunner(std::vector<ScriptCommand> commands, ScreenshotFn screenshot = {}, WindowFn window = {});
  /// Lets go of the scripted axes and stops recording the log.
  ~ScriptRunner() override;
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  /// Every command has run (the frame that ran the last one still finishes).
  bool Finished() const { return finished; }
  /// Failed commands and expectations so far.
  int Failures() const { return failures; }
  /// Under "pace real": frames keep to the wall clock.
  bool RealPace() const { return realPace; }
  /// A screenshot waits for a drawn frame; the commands after it wait for the screenshot.
  bool ShotPending() const { return pendingShot != nullptr; }

  void BeforeFrame() override;
  /// A frame of the script alone, while the app holds the world (no world frame runs):
  /// waits count on and commands run, so that a script can check the hold and end it.
  void HeldFrame() { BeforeFrame(); }
  void Render() override;

 private:
  struct LogLine {
    eng::LogLevel level;
    std::string text;
  };

  void Write(eng::LogLevel level, std::string_view text) override;
  /// Runs one command; true when the next one has to wait for a later frame.
  bool Run(const ScriptCommand& c);
  void RunInput(const ScriptCommand& c);
  /// click: the pointer to the shown widget's centre and the button down (its release follows a frame
  /// later, ReleaseClick); false, and a failure, when no such widget is shown or it takes no press.
  bool StartClick(const ScriptCommand& c);
  /// The pointer to the widget's centre and the button down; the release follows a frame later.
  void PressAt(const eng::Selectable& widget);
  void ReleaseClick();
  /// The widget of that name when it is shown and takes a press, else null.
  eng::Selectable* ShownWidget(const std::string& name) const;
  /// dismiss: clicks the watched widget once it has been shown for the command's SECONDS; true when
  /// it did (the script's own commands then wait for the release).
  bool WatchDismiss();
  /// The log text with each "{time}" replaced by the run's game time in seconds (frames x fixed frame time)
  /// and each "{wall}" by the seconds on the wall clock since the first frame began.
  std::string WithTime(const std::string& text) const;
  void RunPlayer(const ScriptCommand& c);
  void RunPref(const ScriptCommand& c);
  /// The data folder's file of that name (its directory parts dropped).
  static std::filesystem::path DataFile(const std::string& name);
  void RunCheck(const ScriptCommand& c);
  /// What makes an expectation fail now; empty when it holds.
  std::string CheckFailure(const ScriptCommand& c) const;
  /// What a waiting command still waits for; empty when it may go on.
  std::string Unmet(const ScriptCommand& c) const;
  /// Frames that cover the seconds at the world's fixed frame time.
  long FramesFor(const std::string& seconds) const;
  /// Logs the failure with the script line and counts it.
  void Fail(const ScriptCommand& c, const std::string& what);
  /// Under "pace real", holds the frame until its slot on the wall clock, one fixed frame time after the last.
  void KeepPace();
  /// The named live object, active if one is; else null and a failure.
  eng::SceneObject* Find(const ScriptCommand& c, const std::string& name);

  std::vector<ScriptCommand> commands;
  ScreenshotFn screenshot;
  WindowFn window;
  size_t next = 0;
  long frame = 0;
  long resumeAt = 0;
  long clickReleaseAt = -1;  ///< the frame that lets go of a click's button
  const ScriptCommand* dismiss = nullptr;  ///< the last dismiss line: the widget it clicks whenever shown
  long dismissShownAt = -1;  ///< the frame since which that widget has been shown, or -1
  const ScriptCommand* awaiting = nullptr;  ///< wait-until, wait-up-to or wait-until-exists in progress
  long awaitDeadline = 0;
  const ScriptCommand* pendingShot = nullptr;
  std::vector<LogLine> logLines;
  int failures = 0;
  bool finished = false;
  /// "pace real": frames no faster than the wall clock, so that outside processes (a loopback
  /// server, a request on a worker) keep up with the game's seconds in a headless run.
  bool realPace = false;
  std::chrono::steady_clock::time_point nextFrameAt;
  std::chrono::steady_clock::time_point startedAt;  ///< when the first frame began
};

}  // namespace app
