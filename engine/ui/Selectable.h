#pragma once
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiFrame.h"

namespace eng {

enum class SelectableState { Normal, Highlighted, Pressed, Disabled };

/// Tints a widget's target graphic takes by state (multiplied with its colour).
struct ColorBlock {
  Color normal{1, 1, 1, 1};
  Color highlighted{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  /// When its alpha is above 0, a disabled widget's target graphic shows this
  /// colour in place of its own (the skin greys buttons out).
  Color disabledFill{0, 0, 0, 0};
  Color For(SelectableState state) const;
};

/// One finger (or the pointer, finger 0) as a widget sees it; screen pixels.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
};

/// Base of the widgets the pointer works (buttons, toggles, sliders, scrollbars,
/// input fields, touch controls). UiSystem sends each finger's events to the
/// widget it pressed: down, drags while it moves, up, and a click when it is
/// released over that same widget. Only active, enabled, interactable widgets get them.
class Selectable : public UiComponent {
 public:
  UiRole role() const override { return UiRole::Widget; }

  bool interactable = true;
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  /// Interactable, and every canvas group above allows interaction.
  bool IsInteractable() const;
  /// Held by a finger or the pointer right now.
  bool IsPressed() const;
  /// For drawing: Disabled, else Pressed, else Highlighted (the pointer is over it), else Normal.
  SelectableState state() const;
  /// This widget's rectangle on the screen.
  ScreenRect screenRect() const;

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
};

}  // namespace eng
