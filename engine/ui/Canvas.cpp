/*
 * Keeps one program-wide list of enabled canvases and derives the root canvases and their draw
 * order from it on request. Nothing here caches the hierarchy: each call walks the parents again,
 * so reparenting and disabling show at the next call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiScreen.h"

namespace eng {
namespace {

// Enabled canvases, so finding them does not walk every object of the world.
// Refs: canvases of a world that went away read as missing.
std::vector<Ref<Canvas>>& Enabled() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

}  // namespace

void Canvas::OnEnable() { Enabled().push_back(Ref<Canvas>(this)); }

void Canvas::OnDisable() {
  std::erase_if(Enabled(), [this](const Ref<Canvas>& r) { return !r || r.Get() == this; });
}

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
  std::erase_if(Enabled(), [](const Ref<Canvas>& r) { return !r; });
  std::vector<Canvas*> roots;
  for (auto& r : Enabled()) {
    if (RootOf(*r->gameObject()) == r.Get()) roots.push_back(r.Get());
  }
  std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    // std::sort does not keep equal elements in order, so the creation number settles ties.
    return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->CreationSeq() < b->CreationSeq();
  });
  return roots;
}

float Canvas::ScaleFactor() const {
  Vec2 screen = UiScreen::size();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  // Blends logarithms, so a doubled width and an unchanged height at 0.5 give 2^0.5 = 1.41 and not
  // 1.5.
  return std::exp2(logWidth + (logHeight - logWidth) * Clamp01(matchWidthOrHeight));
}

Canvas* Canvas::RootOf(const SceneObject& object) {
  Canvas* root = nullptr;
  for (Transform* t = object.transform(); t; t = t->parent()) {
    Canvas* c = t->gameObject()->GetComponent<Canvas>();
    // Does not stop at the first hit: a later one is higher up and replaces it.
    if (c && c->enabled()) root = c;
  }
  return root;
}

}  // namespace eng
