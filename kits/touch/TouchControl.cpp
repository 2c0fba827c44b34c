#include "kits/touch/TouchControl.h"

#include <algorithm>

namespace kit {
namespace {

// Refs, so controls of a world that went away simply read as missing.
std::vector<eng::Ref<TouchControl>>& Registry() {
  static std::vector<eng::Ref<TouchControl>> controls;
  return controls;
}

}  // namespace

void TouchControl::OnEnable() { Registry().push_back(eng::Ref<TouchControl>(this)); }

void TouchControl::OnDisable() {
  std::erase_if(Registry(), [this](const eng::Ref<TouchControl>& r) { return !r || r.Get() == this; });
  if (HeldByFinger()) {
    finger = kNoFinger;
    OnFingerUp();
  }
}

void TouchControl::OnPointerDown(const eng::PointerEvent& e) {
  if (HeldByFinger()) return;
  finger = e.fingerId;
  OnFingerDown(e);
}

void TouchControl::OnDrag(const eng::PointerEvent& e) {
  if (e.fingerId == finger) OnFingerMove(e);
}

void TouchControl::OnPointerUp(const eng::PointerEvent& e) {
  if (e.fingerId != finger) return;
  finger = kNoFinger;
  OnFingerUp();
}

std::vector<TouchControl*> TouchControl::ActiveRig() {
  auto& registry = Registry();
  std::erase_if(registry, [](const eng::Ref<TouchControl>& r) { return !r; });
  std::vector<TouchControl*> out;
  for (auto& r : registry) {
    if (r->isActiveAndEnabled()) out.push_back(r.Get());
  }
  return out;
}

}  // namespace kit
