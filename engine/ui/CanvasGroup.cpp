/*
 * Combines the canvas groups on an object and its ancestors into one state.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace eng {

GroupState GroupState::Under(const CanvasGroup* g) const {
  GroupState s = *this;
  if (g && g->enabled()) {
    // Nested groups multiply, so 0.5 inside 0.5 gives 0.25; the flags can only turn off.
    s.alpha *= g->alpha;
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
  }
  return s;
}

GroupState GroupState::Of(const SceneObject& object) {
  GroupState s;
  for (Transform* t = object.transform(); t; t = t->parent()) s = s.Under(t->gameObject()->GetComponent<CanvasGroup>());
  return s;
}

}  // namespace eng
