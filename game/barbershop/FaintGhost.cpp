/*
 * Decides every late frame whether the slot's faint copy should show, builds it on first need and
 * toggles it only when its active state differs from the wish. Game manager and player are looked
 * up anew each time, and a missing one counts as not wanted.
 */
#include "game/barbershop/FaintGhost.h"

#include <map>

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/PlayerManager.h"
#include "game/barbershop/Furniture.h"

bool FaintGhost::Wanted(const Furniture& s) const {
  const eng::SceneObject* ghost = s.body.Get();
  if (!ghost || ghost->activeSelf() || !s.IsFreeSlot()) return false;
  const Vesk::GameManager* gm = Vesk::GameManager::instance.Get();
  const Vesk::PlayerManager* p = gm ? gm->player.Get() : nullptr;
  return p && p->pickedObject && p->objectFurnitureType == s.furnitureType;
}

void FaintGhost::OnLateFrame() {
  const Furniture* s = slot.Get();
  const bool wanted = s && Wanted(*s);
  if (wanted && !copy) MakeCopy(*s);
  if (eng::SceneObject* c = copy.Get(); c && c->activeSelf() != wanted) c->SetActive(wanted);
}

void FaintGhost::MakeCopy(const Furniture& s) {
  const eng::SceneObject& ghost = *s.body;
  eng::CloneOptions where;
  where.parent = ghost.transform()->parent();
  eng::SceneObject* made = eng::World::Current().Clone(ghost, where);
  made->name = "FaintGhost";
  // The ghost's materials are shared with other slots: the copy gets fainter ones of its own.
  std::map<const eng::Material*, eng::MaterialPtr> faint;
  // Wanted requires the ghost to be hidden, so inactive objects are searched too.
  for (eng::Renderer* r : made->GetComponentsInChildren<eng::Renderer>(true)) {
    for (eng::MaterialPtr& m : r->materials) {
      if (!m) continue;
      // Renderers that share a material in the ghost share its faint version as well. A source
      // alpha of 0.5 becomes 0.5 * 0.4 = 0.2.
      eng::MaterialPtr& f = faint[m.get()];
      if (!f) {
        f = std::make_shared<eng::Material>(*m);
        f->color.a *= kOpacity;
        f->transparent = true;
      }
      m = f;
    }
  }
  copy = made;
}
