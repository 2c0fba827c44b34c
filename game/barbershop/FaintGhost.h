#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class Furniture;

/// Shows where a carried piece can go: on a free slot, a faint copy of the slot's ghost
/// while the player carries a piece of the slot's kind and the ghost itself (shown while
/// the crosshair is on the slot) is hidden. The copy is made from the ghost on first need.
class FaintGhost final : public eng::Component {
 public:
  /// The copy's opacity, as a share of the ghost's own.
  static constexpr float kOpacity = 0.4f;

  eng::Ref<Furniture> slot;

  void OnLateFrame() override;
  /// The copy, null until it was first shown.
  eng::SceneObject* Copy() const { return copy.Get(); }

 private:
  bool Wanted(const Furniture& s) const;
  void MakeCopy(const Furniture& s);

  eng::Ref<eng::SceneObject> copy;
};
