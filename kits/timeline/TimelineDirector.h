#pragma once
#include "engine/core/Component.h"
#include "kits/timeline/Timeline.h"

namespace kit {

/// Plays a Timeline on scaled game time (time scale 0 holds it where it is): each frame
/// update moves the playhead by the frame's scaled delta time, poses the transform tracks,
/// switches the activation tracks, and starts the cues and raises the signals that the
/// playhead passed. Playback ends by itself at the timeline's duration.
class TimelineDirector final : public eng::Component {
 public:
  TimelinePtr timeline;

  /// The timeline's duration in seconds (0 without a timeline); known before any Play.
  double duration() const { return timeline ? timeline->Duration() : 0.0; }
  /// Playhead in seconds from the start; 0 when stopped.
  double time() const { return playhead; }
  bool isPlaying() const { return playing; }

  /// Plays from the start, restarting a playback that runs: the tracks are evaluated at 0
  /// at once (cues and signals at 0 included). Without a timeline: a warning, nothing plays.
  void Play();
  /// Ends the playback: the playhead goes back to 0 and the audio tracks' sources stop;
  /// poses and activations stay as last evaluated. Nothing when it does not play.
  void Stop();

  /// Moves the playhead by the frame's scaled delta time and evaluates the tracks.
  void OnFrame() override;
  /// A director disabled or deactivated stops its playback.
  void OnDisable() override { Stop(); }

 private:
  /// Poses and activations at now; cues and signals in (from, now].
  void Evaluate(double from, double now);
  void WarnMissingTargets() const;

  double playhead = 0;
  bool playing = false;
};

}  // namespace kit
