/*
 * Keeps the list of enabled animators, pruning it each frame before advancing what remains.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace eng {

void AnimatorSystem::Register(Animator* animator) {
  animator->registered = true;
  animators.emplace_back(animator);
}

void AnimatorSystem::FrameUpdate(float dt) {
  // Pruning first means the loop below starts with live references; a disabled animator also gets
  // its flag cleared.
  std::erase_if(animators, [](const Ref<Animator>& ref) {
    Animator* a = ref.Get();
    if (a && a->isActiveAndEnabled()) return false;
    if (a) a->registered = false;
    return true;
  });
  for (const Ref<Animator>& ref : animators) ref->Advance(dt);
}

}  // namespace eng
