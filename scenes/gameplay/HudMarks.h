#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class UiRect;
}

namespace scenes::gameplay {

/// Keeps the tool bar's mark on the button of the tool in the player's hand, and hides the
/// crosshair while barber mode lasts (its colour is still the game's to set).
class ToolBarMark final : public eng::Component {
 public:
  eng::Ref<eng::UiRect> mark;

  void OnLateFrame() override;
};

}  // namespace scenes::gameplay
