#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathUtil.h"

namespace eng {

template <class T>
struct Keyframe {
  float time;
  T value;
};

/// The keyframes of one animated object, named by its path of child names
/// below the animator's object ("" is that object itself, "Arm/Hand" a grandchild).
/// An empty key list leaves that property alone.
struct AnimationTrack {
  std::string path;
  std::vector<Keyframe<Vec3>> position;
  std::vector<Keyframe<Quat>> rotation;
  std::vector<Keyframe<Vec3>> scale;
};

/// A local pose: what a track writes to its transform.
struct LocalPose {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1, 1, 1};
};

/// Keyframed local position, rotation and scale of named child paths, sampled
/// with linear interpolation (shortest-path slerp for rotations). Authored in
/// code, then shared by animator controllers; do not edit a clip in use.
class AnimationClip {
 public:
  explicit AnimationClip(std::string name, float length, bool loop = true);

  const std::string& name() const { return clipName; }
  float length() const { return clipLength; }
  bool loop() const { return looping; }

  /// Keys are kept in time order; a key at the time of an existing one goes after it.
  void AddPositionKey(std::string_view path, float time, Vec3 value);
  void AddRotationKey(std::string_view path, float time, Quat value);
  void AddScaleKey(std::string_view path, float time, Vec3 value);

  const std::vector<AnimationTrack>& tracks() const { return trackList; }
  /// Index of the track of a path, -1 when the clip does not animate it.
  int FindTrack(std::string_view path) const;
  /// Time inside the clip for a time since the clip started: wrapped when looping, else clamped to the length.
  float ClipTime(float elapsed) const;
  /// Overwrites the properties the track animates with their values at clip time t
  /// (before the first key: the first value; after the last: the last value).
  void Sample(int track, float t, LocalPose& pose) const;

 private:
  AnimationTrack& TrackFor(std::string_view path);

  std::string clipName;
  float clipLength;
  bool looping;
  std::vector<AnimationTrack> trackList;
};
using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace eng
