/*
 * Works out whether a widget may be used and how it looks, from its own flag, the canvas groups
 * above it and what UiSystem knows of the pointer. Without a current world or a UiSystem nothing
 * is pressed, and the state is Normal or Disabled.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace eng {

Color ColorBlock::For(SelectableState state) const {
  switch (state) {
    case SelectableState::Highlighted:
      return highlighted;
    case SelectableState::Pressed:
      return pressed;
    case SelectableState::Disabled:
      return disabled;
    case SelectableState::Normal:
      break;
  }
  return normal;
}

bool Selectable::IsInteractable() const {
  // A component without an object is not interactable; the test also guards the dereference after
  // it.
  return interactable && gameObject() && GroupState::Of(*gameObject()).interactable;
}

bool Selectable::IsPressed() const {
  auto* ui = World::HasCurrent() ? World::Current().GetSystem<UiSystem>() : nullptr;
  return ui && ui->IsPressed(this);
}

SelectableState Selectable::state() const {
  auto* ui = World::HasCurrent() ? World::Current().GetSystem<UiSystem>() : nullptr;
  if (ui) return ui->StateOf(*this, IsInteractable());
  return IsInteractable() ? SelectableState::Normal : SelectableState::Disabled;
}

ScreenRect Selectable::screenRect() const { return gameObject() ? UiRect::ScreenRectOf(*gameObject()) : ScreenRect{}; }

}  // namespace eng
