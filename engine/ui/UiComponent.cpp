/*
 * Sorts an object's components into typed slots in one pass, by the role each reports. The first
 * living match takes a slot and later ones are ignored.
 */
#include "engine/ui/UiComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"

namespace eng {

UiParts UiParts::Of(const SceneObject& object) {
  UiParts p;
  for (const auto& c : object.AllComponents()) {
    if (!c->IsAlive()) continue;
    auto* u = dynamic_cast<UiComponent*>(c.get());
    if (!u) continue;
    // The static casts rely on the role matching the class: whatever reports Image or Text must
    // derive from Graphic.
    switch (u->role()) {
      case UiRole::Canvas:
        if (!p.canvas) p.canvas = static_cast<Canvas*>(u);
        break;
      case UiRole::Rect:
        if (!p.rect) p.rect = static_cast<UiRect*>(u);
        break;
      case UiRole::Group:
        if (!p.group) p.group = static_cast<CanvasGroup*>(u);
        break;
      case UiRole::Image:
      case UiRole::Text:
        if (!p.graphic) p.graphic = static_cast<Graphic*>(u);
        break;
      case UiRole::Widget:
        // Unlike the other slots, this one needs an active and enabled component, so a disabled
        // widget leaves it to the next one on the object.
        if (!p.widget && u->isActiveAndEnabled()) p.widget = static_cast<Selectable*>(u);
        break;
    }
  }
  return p;
}

}  // namespace eng
