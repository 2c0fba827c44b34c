/*
 * Builds keyframe tracks and samples them at a given time. Adding a key finds or creates the track
 * of its path and inserts in time order, which the binary search in SampleKeys depends on. A
 * reader turns elapsed time into clip time with ClipTime, then passes it with a track index to
 * Sample.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

template <class T>
void InsertKey(std::vector<Keyframe<T>>& keys, float time, T value) {
  auto at = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const Keyframe<T>& k) { return t < k.time; });
  keys.insert(at, Keyframe<T>{time, value});
}

// Needs at least one key. The two end checks leave t strictly between the first and last times, so
// b is neither begin nor end and b - 1 is valid. With keys at 1 and 3, t 2.5 gives u 0.75.
template <class T, class Interpolate>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float t, Interpolate interpolate) {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  auto b = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe<T>& k) { return x < k.time; });
  auto a = b - 1;
  float span = b->time - a->time;
  float u = span > 0 ? (t - a->time) / span : 1.0f;
  return interpolate(a->value, b->value, u);
}

Vec3 LerpVec(Vec3 a, Vec3 b, float u) { return Lerp(a, b, u); }

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : clipName(std::move(name)), clipLength(std::max(0.0f, length)), looping(loop) {}

// The reference lasts only until another new track grows the vector, so callers use it at once.
AnimationTrack& AnimationClip::TrackFor(std::string_view path) {
  int i = FindTrack(path);
  if (i >= 0) return trackList[i];
  trackList.push_back(AnimationTrack{std::string(path), {}, {}, {}});
  return trackList.back();
}

void AnimationClip::AddPositionKey(std::string_view path, float time, Vec3 value) {
  InsertKey(TrackFor(path).position, time, value);
}

void AnimationClip::AddRotationKey(std::string_view path, float time, Quat value) {
  InsertKey(TrackFor(path).rotation, time, glm::normalize(value));
}

void AnimationClip::AddScaleKey(std::string_view path, float time, Vec3 value) {
  InsertKey(TrackFor(path).scale, time, value);
}

int AnimationClip::FindTrack(std::string_view path) const {
  for (size_t i = 0; i < trackList.size(); ++i) {
    if (trackList[i].path == path) return int(i);
  }
  return -1;
}

float AnimationClip::ClipTime(float elapsed) const {
  if (clipLength <= 0) return 0;
  if (looping) {
    // fmod keeps the sign of elapsed: with length 2, -0.5 stays -0.5 and is then moved to 1.5.
    float t = std::fmod(elapsed, clipLength);
    return t < 0 ? t + clipLength : t;
  }
  return Clamp(elapsed, 0, clipLength);
}

void AnimationClip::Sample(int track, float t, LocalPose& pose) const {
  const AnimationTrack& k = trackList[track];
  if (!k.position.empty()) pose.position = SampleKeys(k.position, t, LerpVec);
  if (!k.rotation.empty()) pose.rotation = SampleKeys(k.rotation, t, Slerp);
  if (!k.scale.empty()) pose.scale = SampleKeys(k.scale, t, LerpVec);
}

}  // namespace eng
