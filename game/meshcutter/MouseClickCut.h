#pragma once
#include "engine/core/Component.h"
#include "game/meshcutter/Angle.h"

/// Slices the object under a click by a plane of fixed direction through the hit
/// point; objects tagged "Safe" are never cut.
class MouseClickCut : public eng::Component {
 public:
  Angle angle = Angle::Up;

  void OnFrame() override;
};
