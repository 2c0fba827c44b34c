/*
 * Stacks a list's rows from the top and turns scroll distances into scrollbar values. The bar's
 * value is the only record of the scroll position: ScrollBy changes it, and the next Layout reads
 * it to place the rows. Both measure the same rows, the living active children with a UiRect, so
 * they agree on the overflow.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiRect.h"

namespace eng {

namespace {

std::vector<UiRect*> Rows(const Transform& list) {
  std::vector<UiRect*> rows;
  for (int i = 0; i < list.childCount(); ++i) {
    SceneObject* child = list.GetChild(i)->gameObject();
    // Rows destroyed this frame still hang here until the end of the frame.
    if (!child->IsAlive() || !child->activeSelf()) continue;
    if (auto* rect = child->GetComponent<UiRect>()) rows.push_back(rect);
  }
  return rows;
}

float TotalHeight(const std::vector<UiRect*>& rows, float spacing) {
  float total = 0;
  for (UiRect* row : rows) total += row->sizeDelta.y;
  return total + spacing * float(rows.empty() ? 0 : rows.size() - 1);
}

}  // namespace

float ScrollList::Overflow() const {
  return std::max(0.0f, TotalHeight(Rows(*transform()), spacing) - viewportHeight);
}

void ScrollList::ScrollBy(float units) {
  Scrollbar* bar = scrollbar.Get();
  const float overflow = Overflow();
  if (!bar || overflow <= 0) return;
  // Value 1 is the top, so moving the rows up lowers it: with an overflow of 200, 50 units take
  // off 0.25. SetValue clamps the result, which holds the list at its ends.
  bar->SetValue(bar->value() - units / overflow);
}

void ScrollList::ScrollByPixels(float pixels) {
  std::optional<UiFrame> frame = UiFrame::Of(*gameObject());
  if (!frame || std::abs(frame->scale.y) < 1e-6f) return;
  ScrollBy(pixels / std::abs(frame->scale.y));
}

void ScrollList::Layout() {
  const std::vector<UiRect*> rows = Rows(*transform());
  const float total = TotalHeight(rows, spacing);
  const float overflow = std::max(0.0f, total - viewportHeight);
  Scrollbar* bar = scrollbar.Get();
  if (bar) bar->SetSize(total > 0 ? std::min(1.0f, viewportHeight / total) : 1);
  // At value 0 the offset is the whole overflow: 600 units of rows in a viewport of 400 start at
  // 200, and the last row ends at -400, the viewport's bottom.
  const float offset = bar ? (1 - bar->value()) * overflow : 0;

  float top = offset;  // the top edge of the next row below the viewport's top (y up): scrolled rows move up
  for (UiRect* row : rows) {
    row->anchorMin.y = row->anchorMax.y = 1;
    row->pivot.y = 1;
    row->anchoredPosition.y = top;
    const float bottom = top - row->sizeDelta.y;
    // Half a unit of slack keeps a row that touches an edge from vanishing through rounding.
    const bool inside = top <= 0.5f && bottom >= -viewportHeight - 0.5f;
    auto* group = row->gameObject()->GetComponent<CanvasGroup>();
    if (!group) group = row->gameObject()->AddComponent<CanvasGroup>();
    // Hidden through the group rather than deactivated: Rows skips inactive children, so the row
    // would drop out of the total height and could not return by scrolling.
    group->alpha = inside ? 1 : 0;
    group->blocksRaycasts = inside;
    group->interactable = inside;
    top = bottom - spacing;
  }
}

}  // namespace eng
