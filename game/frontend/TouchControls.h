#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace Vesk {

/// Shows or hides the HUD's touch controls (GameManager.instance.UI.contollerCnvs) for caller;
/// nothing without a game manager, a missing HUD or controls object is logged once as from where.
void ShowTouchControls(const eng::Component& caller, bool on, std::string_view where);

}  // namespace Vesk
