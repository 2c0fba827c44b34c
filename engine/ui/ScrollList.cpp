#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiRect.h"

namespace eng {

void ScrollList::Layout() {
  std::vector<UiRect*> rows;
  for (int i = 0; i < transform()->childCount(); ++i) {
    SceneObject* child = transform()->GetChild(i)->gameObject();
    // Rows destroyed this frame still hang here until the end of the frame.
    if (!child->IsAlive() || !child->activeSelf()) continue;
    if (auto* rect = child->GetComponent<UiRect>()) rows.push_back(rect);
  }
  float total = 0;
  for (UiRect* row : rows) total += row->sizeDelta.y;
  total += spacing * float(rows.empty() ? 0 : rows.size() - 1);
  const float overflow = std::max(0.0f, total - viewportHeight);
  Scrollbar* bar = scrollbar.Get();
  if (bar) bar->SetSize(total > 0 ? std::min(1.0f, viewportHeight / total) : 1);
  const float offset = bar ? (1 - bar->value()) * overflow : 0;

  float top = offset;  // the top edge of the next row below the viewport's top (y up): scrolled rows move up
  for (UiRect* row : rows) {
    row->anchorMin.y = row->anchorMax.y = 1;
    row->pivot.y = 1;
    row->anchoredPosition.y = top;
    const float bottom = top - row->sizeDelta.y;
    const bool inside = top <= 0.5f && bottom >= -viewportHeight - 0.5f;
    auto* group = row->gameObject()->GetComponent<CanvasGroup>();
    if (!group) group = row->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = inside ? 1 : 0;
    group->blocksRaycasts = inside;
    group->interactable = inside;
    top = bottom - spacing;
  }
}

}  // namespace eng
