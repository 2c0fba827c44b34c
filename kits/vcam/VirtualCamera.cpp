/*
 * Keeps the enabled virtual cameras in a shared list, from which Live picks one by priority, and
 * moves each onto its target.
 */
#include "kits/vcam/VirtualCamera.h"

#include "engine/render/RenderList.h"

namespace kit {

void VirtualCamera::Follow() {
  eng::Transform* target = follow.Get();
  if (!target) return;
  eng::Quat rotation = target->rotation();
  // Rotating the offset keeps it behind a turning target: after a half turn about y, {0, 0, -4}
  // becomes {0, 0, 4}.
  transform()->SetPositionAndRotation(target->position() + rotation * followOffset, rotation);
}

VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* best = nullptr;
  // Enable order: ">=" lets the most recently enabled win a tie.
  for (VirtualCamera* v : eng::RenderList<VirtualCamera>::Live()) {
    if (!best || v->priority >= best->priority) best = v;
  }
  return best;
}

void VirtualCamera::OnEnable() { eng::RenderList<VirtualCamera>::Add(this); }
void VirtualCamera::OnDisable() { eng::RenderList<VirtualCamera>::Remove(this); }

}  // namespace kit
