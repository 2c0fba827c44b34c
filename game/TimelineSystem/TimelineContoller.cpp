/*
 * Runs one cut-scene on timers: PlayTimeline starts the director and the events together and
 * queues StopTimeline, which ends both. The length is worked out in OnEnable, so a play before
 * that queues its stop with a durationTime of 0.
 */
#include "game/TimelineSystem/TimelineContoller.h"

#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/SceneRefs.h"
#include "game/TimelineSystem/TimelineEvents.h"

namespace Vesk::Timeline {

void TimelineContoller::OnEnable() {
  // Without a director durationTime keeps the value it had, 0 at first.
  if (!RequireRef(*this, playableDirector, "TimelineContoller::OnEnable", "playableDirector")) return;
  // Below half a second this is negative: the stop then comes with the next frame.
  durationTime = float(playableDirector->duration()) - 0.5f;
}

void TimelineContoller::PlayTimeline() {
  if (!GameManager::instance) return;
  if (kit::TimelineDirector* director = playableDirector.Get()) director->Play();
  // The events may be unset; the cut-scene then plays without side effects.
  if (TimelineEvents* sideEffects = events.Get()) sideEffects->Enable();
  Invoke(&TimelineContoller::StopTimeline, durationTime);
}

void TimelineContoller::PlayTimelineDelay(int _delay) { Invoke(&TimelineContoller::PlayTimeline, float(_delay)); }

void TimelineContoller::StopTimeline() {
  if (kit::TimelineDirector* director = playableDirector.Get()) director->Stop();
  if (TimelineEvents* sideEffects = events.Get()) sideEffects->Disable();
}

}  // namespace Vesk::Timeline
