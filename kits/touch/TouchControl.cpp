/*
 * Tracks which finger owns each control and keeps two process-wide lists of controls. One follows
 * enabling and disabling and feeds ActiveRig; the other keeps a control until it is destroyed, so
 * RigDrivesAxis still finds hidden ones.
 */
#include "kits/touch/TouchControl.h"

#include <algorithm>

namespace kit {
namespace {

using Controls = std::vector<eng::Ref<TouchControl>>;

// Refs, so controls of a world that went away simply read as missing.
Controls& Enabled() {
  static Controls controls;
  return controls;
}

// Every live control that has been enabled, hidden ones included.
Controls& Known() {
  static Controls controls;
  return controls;
}

void Remove(Controls& controls, const TouchControl* control) {
  std::erase_if(controls, [control](const eng::Ref<TouchControl>& r) { return !r || r.Get() == control; });
}

}  // namespace

void TouchControl::OnEnable() {
  Enabled().push_back(eng::Ref<TouchControl>(this));
  Controls& known = Known();
  // Enabling again after a disable finds the control still listed here, so it is added only once.
  if (std::none_of(known.begin(), known.end(), [this](const eng::Ref<TouchControl>& r) { return r.Get() == this; })) {
    known.push_back(eng::Ref<TouchControl>(this));
  }
}

void TouchControl::OnDisable() {
  Remove(Enabled(), this);
  if (HeldByFinger()) {
    // Cleared before the callback, so HeldByFinger is already false inside OnFingerUp. The
    // finger's later drag or lift no longer matches and is ignored.
    finger = kNoFinger;
    OnFingerUp();
  }
}

void TouchControl::OnDestroy() { Remove(Known(), this); }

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

bool TouchControl::RigDrivesAxis(std::string_view axis) {
  return std::any_of(Known().begin(), Known().end(),
                     [axis](const eng::Ref<TouchControl>& r) { return r && r->DrivesAxis(axis); });
}

std::vector<TouchControl*> TouchControl::ActiveRig() {
  auto& registry = Enabled();
  std::erase_if(registry, [](const eng::Ref<TouchControl>& r) { return !r; });
  std::vector<TouchControl*> out;
  for (auto& r : registry) {
    // The list keeps the order of enabling, and this check leaves out controls that are not active
    // at this moment.
    if (r->isActiveAndEnabled()) out.push_back(r.Get());
  }
  return out;
}

}  // namespace kit
