#include "game/TimelineSystem/TimelineContoller.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/TimelineSystem/TimelineEvents.h"

namespace Vesk::Timeline {

void TimelineContoller::OnEnable() {
  if (!RequireRef(*this, playableDirector, "TimelineContoller::OnEnable", "playableDirector")) return;
  // A cut-scene shorter than the half second it leaves out stops at once, not in the past.
  durationTime = std::max(0.0f, float(playableDirector->duration()) - 0.5f);
}

void TimelineContoller::PlayTimeline() {
  if (!GameManager::instance) return;
  // A second start would restart the director under the first stop, which would then cut
  // the replay short, and raise the start and end events twice.
  if (playing) {
    eng::Log::Info("TimelineContoller::PlayTimeline: already playing, " + name());
    return;
  }
  playing = true;
  if (kit::TimelineDirector* director = playableDirector.Get()) director->Play();
  if (TimelineEvents* sideEffects = events.Get()) sideEffects->Enable();
  Invoke(&TimelineContoller::StopTimeline, durationTime);
}

void TimelineContoller::PlayTimelineDelay(int _delay) { Invoke(&TimelineContoller::PlayTimeline, float(_delay)); }

void TimelineContoller::StopTimeline() {
  if (kit::TimelineDirector* director = playableDirector.Get()) director->Stop();
  if (!playing) return;
  playing = false;
  // Stopped early by a direct call: the pending stop must not end a later playback.
  CancelInvoke(&TimelineContoller::StopTimeline);
  if (TimelineEvents* sideEffects = events.Get()) sideEffects->Disable();
}

}  // namespace Vesk::Timeline
