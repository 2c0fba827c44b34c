/*
 * Answers which renderers need an outline at the moment. Enabled effects register themselves in a
 * shared list, and ActiveTargets walks it, collecting each effect's renderers with its colour.
 * Nothing is cached, so changes to the target's hierarchy show at the next query.
 */
#include "kits/highlight/HighlightEffect.h"

#include "engine/render/RenderList.h"

namespace kit {
namespace {

// A walk of our own: SceneObject::GetComponentsInChildren does not compile (its
// visitor recursion instantiates templates without end).
void CollectRenderers(const eng::SceneObject& object, std::vector<eng::Renderer*>& out) {
  // An inactive object ends the walk for its whole branch, since its children cannot be active in
  // the hierarchy either.
  if (!object.activeInHierarchy()) return;
  for (eng::Renderer* r : object.GetComponents<eng::Renderer>()) {
    if (r->isActiveAndEnabled()) out.push_back(r);
  }
  eng::Transform* t = object.transform();
  for (int i = 0; i < t->childCount(); ++i) {
    if (eng::Transform* child = t->GetChild(i)) CollectRenderers(*child->gameObject(), out);
  }
}

}  // namespace

std::vector<eng::Renderer*> HighlightEffect::OutlinedRenderers() const {
  eng::SceneObject* t = Target();
  if (!highlighted || !t || !isActiveAndEnabled()) return {};
  std::vector<eng::Renderer*> renderers;
  CollectRenderers(*t, renderers);
  return renderers;
}

std::vector<HighlightedRenderer> HighlightEffect::ActiveTargets() {
  std::vector<HighlightedRenderer> out;
  for (const HighlightEffect* effect : eng::RenderList<HighlightEffect>::Live()) {
    // A renderer covered by two effects is listed twice, once with each colour.
    for (eng::Renderer* r : effect->OutlinedRenderers()) out.push_back({r, effect->outlineColor});
  }
  return out;
}

void HighlightEffect::OnEnable() { eng::RenderList<HighlightEffect>::Add(this); }
void HighlightEffect::OnDisable() { eng::RenderList<HighlightEffect>::Remove(this); }

}  // namespace kit
