#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class UiRect;

/// A horizontal slider (minimum on the left). The value stays within
/// [minValue, maxValue], rounded (halves to even) with wholeNumbers.
/// onValueChanged runs whenever the value changes, from the pointer or from
/// code (also when a new range clamps it), and never when it is set to the
/// value it has. The fill rectangle stretches from the left to the value (or,
/// when it holds a filled image, its fill amount follows the value); the handle
/// sits at the value. Pressing and dragging sets the value from the pointer
/// across the fill rectangle's parent (else the handle's, else the slider's own).
class Slider final : public Selectable {
 public:
  Ref<UiRect> fillRect;
  Ref<UiRect> handleRect;
  Event<float> onValueChanged;

  float minValue() const { return minV; }
  float maxValue() const { return maxV; }
  bool wholeNumbers() const { return whole; }
  float value() const { return current; }
  /// The value as 0..1 of the range (0 for an empty range).
  float normalizedValue() const;
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool v);
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  void SetNormalizedValue(float t);

  // Both: fields are often wired after the component was enabled.
  void OnEnable() override { UpdateVisuals(); }
  void OnStart() override { UpdateVisuals(); }
  void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e.position); }
  void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vec2 screen);

  float minV = 0, maxV = 1, current = 0;
  bool whole = false;
};

}  // namespace eng
