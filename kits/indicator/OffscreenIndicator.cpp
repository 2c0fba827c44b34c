/*
 * Draws a pointer for each enabled marker: an icon over it when it is in view, otherwise an arrow
 * at the screen edge turned towards it. Each late frame first rebuilds the pointer list through
 * Place, then dresses one pooled widget per pointer and hides the spare ones. Positions are worked
 * out in screen pixels and converted to canvas units at the end.
 */
#include "kits/indicator/OffscreenIndicator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiRect.h"

namespace kit {
namespace {

/// Distance along d from the centre of a box with half-size half to its edge, in units of d.
float ToEdge(eng::Vec2 d, eng::Vec2 half) {
  // With half (900, 500) and d (1800, 500) the factors are 0.5 and 1; the smaller one wins, as the
  // side edge is met first. A component near zero never meets its edge and counts as infinity.
  constexpr float kInf = std::numeric_limits<float>::infinity();
  float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : kInf;
  float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : kInf;
  return std::min(tx, ty);
}

}  // namespace

void OffscreenIndicator::OnStart() {
  if (!eng::UiFrame::Of(*gameObject())) {
    eng::Log::Warning("OffscreenIndicator::OnStart: not under a canvas, " + gameObject()->name);
  }
}

void OffscreenIndicator::OnLateFrame() {
  pointers.clear();
  // Widgets destroyed from outside are dropped first, so WidgetAt can use its pool entries without
  // a null check.
  std::erase_if(pool, [](const eng::Ref<eng::SceneObject>& w) { return !w; });
  const eng::Camera* cam = camera.Get();
  std::optional<eng::UiFrame> frame = eng::UiFrame::Of(*gameObject());
  // A scale near zero is turned away because the position below is divided by it.
  if (!cam || !frame || std::abs(frame->scale.x) < 1e-6f || std::abs(frame->scale.y) < 1e-6f) {
    HideFrom(0);
    // A camera found here is first used in the next frame; this one shows no pointers.
    if (!cam && cameraProvider) camera = cameraProvider();
    return;
  }

  eng::Vec2 marginPixels = edgeMargin * glm::abs(frame->scale);
  for (OffscreenMarker* marker : OffscreenMarker::Enabled()) {
    IndicatorPointer p;
    if (Place(*cam, *marker, marginPixels, p)) pointers.push_back(p);
  }
  for (size_t i = 0; i < pointers.size(); ++i) {
    IndicatorPointer& p = pointers[i];
    eng::SceneObject* widget = WidgetAt(i);
    p.widget = widget;
    auto* rect = widget->GetComponent<eng::UiRect>();
    // Turns pixels into an offset from the parent's lower corner, where the widget is anchored. On
    // one axis, screen 500 with origin 100, scale 2 and localMin -300 gives 400 / 2 + 300 = 500.
    rect->anchoredPosition = (p.screen - frame->origin) / frame->scale - frame->localMin;
    rect->sizeDelta = p.onScreen ? iconSize : arrowSize;
    widget->transform()->SetLocalEulerAngles({0, 0, p.onScreen ? 0 : p.angle});
    auto* image = widget->GetComponent<eng::Image>();
    const OffscreenMarker& marker = *p.marker;
    image->sprite = p.onScreen ? (marker.icon ? marker.icon : defaultIcon) : arrowSprite;
    image->color = marker.color;
  }
  HideFrom(pointers.size());
}

// Fills out for one marker and returns whether it is to be drawn, which depends on showIcon in
// view and showArrow out of view. The margin applies to arrows alone; an icon may sit right at the
// edge.
bool OffscreenIndicator::Place(const eng::Camera& cam, const OffscreenMarker& marker, eng::Vec2 marginPixels,
                               IndicatorPointer& out) const {
  eng::Vec3 s = cam.WorldToScreenPoint(marker.transform()->position());
  eng::ViewRect view = cam.pixelRect();
  eng::Vec2 min{view.x, view.y};
  eng::Vec2 max = min + eng::Vec2(view.width, view.height);
  eng::Vec2 point{s.x, s.y};
  out.marker = &marker;
  out.onScreen = s.z > 0 && glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
  if (out.onScreen) {
    out.screen = point;
    return marker.showIcon;
  }
  eng::Vec2 centre = (min + max) * 0.5f;
  eng::Vec2 d = point - centre;
  // Behind the camera the projection mirrors x and y through the centre.
  if (s.z < 0) d = -d;
  // A point that falls on the centre has no direction, so the arrow is sent straight down, at -90
  // degrees.
  if (glm::length(d) < 1e-4f) d = {0, -1};
  // A margin wider than half the view is cut to a zero box, which puts the arrow at the centre
  // instead of on the opposite side.
  eng::Vec2 half = glm::max((max - min) * 0.5f - marginPixels, eng::Vec2(0, 0));
  out.screen = centre + d * ToEdge(d, half);
  // Zero degrees means right and 90 up, so the arrow sprite has to point right when unrotated.
  out.angle = glm::degrees(std::atan2(d.y, d.x));
  return marker.showArrow;
}

eng::SceneObject* OffscreenIndicator::WidgetAt(size_t index) {
  // The pool grows to the largest number of pointers needed so far, and its widgets are reused
  // from frame to frame.
  while (pool.size() <= index) {
    eng::SceneObject* widget = eng::CreateObject("OffscreenPointer");
    widget->transform()->SetParent(transform(), false);
    auto* rect = widget->AddComponent<eng::UiRect>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    // Pointers ignore raycasts, so they do not block the controls beneath them.
    widget->AddComponent<eng::Image>()->raycastTarget = false;
    pool.push_back(widget);
  }
  eng::SceneObject* widget = pool[index].Get();
  widget->SetActive(true);
  return widget;
}

void OffscreenIndicator::HideFrom(size_t index) {
  for (size_t i = index; i < pool.size(); ++i) {
    if (eng::SceneObject* w = pool[i].Get()) w->SetActive(false);
  }
}

}  // namespace kit
