/*
 * Passes each call on to the tween if its weak pointer still locks, so handles can outlive tweens
 * without owning them.
 */
#include "engine/tween/TweenRef.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace eng {

TweenRef& TweenRef::SetDelay(float seconds) {
  auto t = tween.lock();
  // Progress is measured from elapsed minus delay, so a new delay on a running tween would make it
  // jump back.
  if (t && !t->HasStarted()) t->delay = std::max(0.0f, seconds);
  return *this;
}

TweenRef& TweenRef::SetEase(Ease ease) {
  if (auto t = tween.lock()) t->ease = ease;
  return *this;
}

TweenRef& TweenRef::OnStart(std::function<void()> fn) {
  if (auto t = tween.lock()) t->onStart = std::move(fn);
  return *this;
}

TweenRef& TweenRef::OnUpdate(std::function<void()> fn) {
  if (auto t = tween.lock()) t->onUpdate = std::move(fn);
  return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> fn) {
  if (auto t = tween.lock()) t->onComplete = std::move(fn);
  return *this;
}

void TweenRef::Kill(bool complete) {
  auto t = tween.lock();
  if (!t) return;
  // Must precede Kill(), which marks the tween finished and would make Complete() return at once.
  if (complete) t->Complete();
  t->Kill();
}

bool TweenRef::IsActive() const {
  auto t = tween.lock();
  return t && t->IsActive();
}

bool TweenRef::IsPlaying() const {
  auto t = tween.lock();
  return t && t->IsActive() && t->HasStarted();
}

}  // namespace eng
