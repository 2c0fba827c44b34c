/*
 * Drives a timeline's tracks from a playhead that advances once per frame. Play and OnFrame both
 * go through Evaluate, which sets poses and activations from the current time alone, but starts
 * cues and raises signals from the interval crossed since the last evaluation. Signals come last
 * and may call back into the director, so the playback state is settled before they run.
 */
#include "kits/timeline/TimelineDirector.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace kit {

namespace {

void Pose(const TransformTrack& track, double now) {
  eng::Transform* target = track.target.Get();
  if (!target || track.keys.empty()) return;
  const auto& keys = track.keys;
  // First key after now; the pose lies between it and the one before.
  auto next = std::upper_bound(keys.begin(), keys.end(), now,
                               [](double t, const TransformKey& k) { return t < k.time; });
  // No pair of keys surrounds now, so the nearest end pose is held; this also covers a track with
  // a single key.
  if (next == keys.begin() || next == keys.end()) {
    const TransformKey& held = next == keys.begin() ? keys.front() : keys.back();
    target->SetPositionAndRotation(held.position, held.rotation);
    return;
  }
  const TransformKey& a = *(next - 1);
  const TransformKey& b = *next;
  // With keys at 2 and 6, now = 3 gives t = 0.25. The divisor is above 0 even when keys share a
  // time, because a.time <= now < b.time.
  const float t = float((now - a.time) / (b.time - a.time));
  target->SetPositionAndRotation(eng::Lerp(a.position, b.position, t), eng::Slerp(a.rotation, b.rotation, t));
}

void Activate(const ActivationTrack& track, double now) {
  eng::SceneObject* target = track.target.Get();
  if (!target) return;
  const bool inside = std::any_of(track.spans.begin(), track.spans.end(),
                                  [now](const TimeSpan& s) { return now >= s.start && now < s.end; });
  target->SetActive(inside);
}

// Open at from and closed at now, so consecutive frames neither repeat nor miss a time on their
// common border.
bool Passed(double time, double from, double now) { return time > from && time <= now; }

}  // namespace

void TimelineDirector::Play() {
  if (!timeline) {
    eng::Log::Warning("TimelineDirector::Play: no timeline, " + name());
    return;
  }
  WarnMissingTargets();
  playing = true;
  playhead = 0;
  // Starting from minus infinity lets cues and signals at exactly 0 pass, which from = 0 would
  // exclude. The state is set beforehand so that a Stop called by such a signal stays in effect.
  Evaluate(-std::numeric_limits<double>::infinity(), 0);
}

void TimelineDirector::Stop() {
  if (!playing) return;
  playing = false;
  playhead = 0;
  if (!timeline) return;
  for (const auto& track : timeline->audio) {
    if (eng::AudioSource* source = track.source.Get()) source->Stop();
  }
}

void TimelineDirector::OnFrame() {
  if (!playing) return;
  if (!timeline) {
    Stop();
    return;
  }
  const double end = timeline->Duration();
  const double from = playhead;
  // Clamped so that the last evaluation lands exactly on the end: a marker at that time is still
  // raised, and a span ending there is switched off.
  playhead = std::min(end, playhead + double(eng::Time::DeltaTime()));
  Evaluate(from, playhead);
  // A signal may have stopped or restarted the playback.
  if (playing && playhead >= end) Stop();
}

void TimelineDirector::Evaluate(double from, double now) {
  // Copies the handle: a signal may replace the timeline while it runs.
  const TimelinePtr played = timeline;
  for (const auto& track : played->transforms) Pose(track, now);
  for (const auto& track : played->activations) Activate(track, now);
  for (const auto& track : played->audio) {
    eng::AudioSource* source = track.source.Get();
    for (const auto& cue : track.cues) {
      if (!source || !cue.clip || !Passed(cue.start, from, now)) continue;
      source->SetClip(cue.clip);
      source->Play();
    }
  }
  for (const auto& track : played->signals) {
    for (const auto& marker : track.markers) {
      if (Passed(marker.time, from, now)) marker.signal.Invoke();
    }
  }
}

void TimelineDirector::WarnMissingTargets() const {
  auto warn = [this](const char* kind, size_t index) {
    eng::Log::Warning("TimelineDirector::Play: missing target of " + std::string(kind) + " track " +
                      std::to_string(index) + ", " + name());
  };
  for (size_t i = 0; i < timeline->transforms.size(); ++i) {
    if (!timeline->transforms[i].target) warn("transform", i);
  }
  for (size_t i = 0; i < timeline->activations.size(); ++i) {
    if (!timeline->activations[i].target) warn("activation", i);
  }
  for (size_t i = 0; i < timeline->audio.size(); ++i) {
    if (!timeline->audio[i].source) warn("audio", i);
  }
}

}  // namespace kit
