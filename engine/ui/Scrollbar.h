#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class UiRect;

enum class ScrollbarDirection { LeftToRight, BottomToTop };

/// A scrollbar: value 0..1 is where the handle sits along the sliding area (the
/// handle's parent), size 0..1 is the handle's share of it. onValueChanged runs
/// only when the value changes. Pressing and dragging centres the handle on the pointer.
class Scrollbar final : public Selectable {
 public:
  Ref<UiRect> handleRect;
  ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
  Event<float> onValueChanged;

  float value() const { return current; }
  float size() const { return handleSize; }
  void SetValue(float v);
  void SetSize(float s);

  // Both: fields are often wired after the component was enabled.
  void OnEnable() override { UpdateVisuals(); }
  void OnStart() override { UpdateVisuals(); }
  void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e.position); }
  void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }

 private:
  void UpdateVisuals();
  void SetFromPointer(Vec2 screen);
  int Axis() const { return direction == ScrollbarDirection::LeftToRight ? 0 : 1; }

  float current = 0, handleSize = 0.2f;
};

}  // namespace eng
