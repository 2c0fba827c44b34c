/*
 * Keeps a number within a range and shows it on the fill and the handle. Setters and pointer input
 * meet in Set, which clamps, rounds, updates the visuals and only then notifies, so handlers see a
 * slider already up to date.
 */
#include "engine/ui/Slider.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace eng {

float Slider::normalizedValue() const { return maxV == minV ? 0.0f : Clamp01((current - minV) / (maxV - minV)); }

void Slider::SetMinValue(float v) {
  if (v == minV) return;
  minV = v;
  Set(current, true);
  // Set returns early when the value stays, yet its place in the range has moved: value 5 goes
  // from 0.5 to 0.25 when the maximum goes from 10 to 20.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  if (v == maxV) return;
  maxV = v;
  Set(current, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  if (v == whole) return;
  whole = v;
  Set(current, true);
  UpdateVisuals();
}

void Slider::SetNormalizedValue(float t) { SetValue(minV + (maxV - minV) * Clamp01(t)); }

void Slider::Set(float v, bool notify) {
  v = Clamp(v, minV, maxV);
  if (whole) v = RoundHalfEven(v);
  if (v == current) return;
  current = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(current);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  if (UiRect* fill = fillRect.Get()) {
    Image* image = fill->gameObject()->GetComponent<Image>();
    if (image && image->type == ImageType::Filled) {
      image->fillAmount = t;
    } else {
      fill->anchorMin.x = 0;
      fill->anchorMax.x = t;
    }
  }
  if (UiRect* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::SetFromPointer(Vec2 screen) {
  // The parent is measured, not the fill itself, whose width may follow the value.
  const UiRect* inner = fillRect ? fillRect.Get() : handleRect.Get();
  Transform* track = inner ? inner->transform()->parent() : nullptr;
  ScreenRect r = track ? UiRect::ScreenRectOf(*track->gameObject()) : screenRect();
  if (r.size().x <= 0) return;
  SetNormalizedValue((screen.x - r.min.x) / r.size().x);
}

}  // namespace eng
