#pragma once
#include "engine/ui/UiComponent.h"

namespace eng {

class SceneObject;

/// Fades and locks a whole subtree of widgets: alpha multiplies every colour below
/// it, interactable false makes every widget below it non-interactable, and
/// blocksRaycasts false lets the pointer through every graphic below it. Nested
/// groups combine (alphas multiply, the flags must all be on).
class CanvasGroup final : public UiComponent {
 public:
  UiRole role() const override { return UiRole::Group; }

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// The combined effect of the canvas groups above a widget.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  /// This state with a group applied (null, or a disabled group: unchanged).
  GroupState Under(const CanvasGroup* group) const;
  /// The state of an object from every group on it and its ancestors.
  static GroupState Of(const SceneObject& object);
};

}  // namespace eng
