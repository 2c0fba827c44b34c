#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class SceneObject;
class Transform;
}  // namespace eng

namespace kit {

/// A world pose that a transform track passes through at a time (seconds from the start).
struct TransformKey {
  double time = 0;
  eng::Vec3 position{0, 0, 0};
  eng::Quat rotation = eng::IdentityQuat();
};

/// Moves its target through the keys (in time order): linear in position, spherical in
/// rotation; before the first key it holds the first pose, after the last the last one.
struct TransformTrack {
  eng::Ref<eng::Transform> target;
  std::vector<TransformKey> keys;
};

/// A span [start, end) in seconds.
struct TimeSpan {
  double start = 0;
  double end = 0;
};

/// Keeps its target active inside its spans and inactive outside them while the timeline plays.
struct ActivationTrack {
  eng::Ref<eng::SceneObject> target;
  std::vector<TimeSpan> spans;
};

/// A clip that an audio track starts on its source when the playhead reaches start.
struct AudioCue {
  double start = 0;
  eng::AudioClipPtr clip;
};

/// Plays its cues on one source; stopping the timeline stops the source.
struct AudioTrack {
  eng::Ref<eng::AudioSource> source;
  std::vector<AudioCue> cues;
};

/// A point in time that raises its signal once each time the playhead passes it. Scene
/// builders bind the operations to call (Event::AddBound).
struct SignalMarker {
  double time = 0;
  eng::Event<> signal;
};

struct SignalTrack {
  std::vector<SignalMarker> markers;
};

/// A cut-scene: tracks over a span of time. Scene data, shared by the directors that play it.
struct Timeline {
  /// Seconds; below 0 it is the end of the last key, span, cue or marker.
  double length = -1;
  std::vector<TransformTrack> transforms;
  std::vector<ActivationTrack> activations;
  std::vector<AudioTrack> audio;
  std::vector<SignalTrack> signals;

  /// The length when set, else the end of the latest key, span, cue or marker (0 when empty).
  double Duration() const;
};

using TimelinePtr = std::shared_ptr<Timeline>;

}  // namespace kit
