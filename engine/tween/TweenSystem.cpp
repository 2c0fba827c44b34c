/*
 * Holds the world's tweens and advances them each frame. Kills only mark a tween; the erasing is
 * left to the end of FrameUpdate, so a callback may add or kill tweens while the loop runs.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace eng {

namespace {
// An object that is neither scene object nor component has no owner, so a scene unload leaves its
// tweens alone.
const SceneObject* OwnerOf(const Object* o) {
  if (auto* so = dynamic_cast<const SceneObject*>(o)) return so;
  if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject();
  return nullptr;
}
}  // namespace

TweenRef TweenSystem::Add(std::shared_ptr<Tween> tween) {
  TweenRef ref{std::weak_ptr<Tween>(tween)};
  tweens.push_back(std::move(tween));
  return ref;
}

int TweenSystem::KillTarget(const Object* target) {
  int killed = 0;
  for (auto& t : tweens) {
    if (t->IsActive() && t->Target().Get() == target) {
      t->Kill();
      ++killed;
    }
  }
  return killed;
}

int TweenSystem::ActiveCount() const {
  return int(std::count_if(tweens.begin(), tweens.end(), [](const auto& t) { return t->IsActive(); }));
}

void TweenSystem::FrameUpdate(float dt) {
  if (dt > 0) {
    // Tweens made by callbacks during this loop wait for the next frame.
    size_t n = tweens.size();
    for (size_t i = 0; i < n; ++i) {
      std::shared_ptr<Tween> t = tweens[i];  // the vector may grow under the callbacks
      t->Advance(dt);
    }
  }
  // Outside the dt test, so tweens killed while time stands still are dropped too.
  std::erase_if(tweens, [](const auto& t) { return !t->IsActive(); });
}

void TweenSystem::OnSceneUnloading(int sceneId) {
  for (auto& t : tweens) {
    const SceneObject* owner = OwnerOf(t->Target().Get());
    if (owner && owner->SceneId() == sceneId) t->Kill();
  }
}

}  // namespace eng
