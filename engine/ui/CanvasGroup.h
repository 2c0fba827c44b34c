#pragma once
#include "engine/ui/UiComponent.h"

namespace eng {

class SceneObject;

/// Fades and locks a whole subtree of widgets: alpha multiplies every colour below
/// it, interactable false makes every widget below it non-interactable, and
/// blocksRaycasts false lets the pointer through every graphic below it. Nested
/// groups combine (alphas multiply, the flags must all be on). blocksScreen makes
/// the group's object a full-screen panel for the pointer (see UiSystem).
class CanvasGroup final : public UiComponent {
 public:
  UiRole role() const override { return UiRole::Group; }

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// While the object is shown (and the groups above let raycasts through), the
  /// pointer reaches nothing drawn before it, wherever on the screen it is: a
  /// dialog that is smaller than the screen still holds the whole screen.
  bool blocksScreen = false;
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
