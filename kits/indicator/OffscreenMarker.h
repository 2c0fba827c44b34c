#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace kit {

/// Marks its object for the OffscreenIndicator: while the marker is enabled and
/// its object active, the indicator shows an icon over the object when it is on
/// screen and an arrow at the screen edge when it is not. A marker added at run
/// time has the default look (the indicator's icon, white).
class OffscreenMarker final : public eng::Component {
 public:
  /// Null: the indicator's defaultIcon.
  eng::SpritePtr icon;
  /// Tints the icon and the arrow.
  eng::Color color = eng::Colors::White;
  bool showArrow = true;  ///< off screen or behind the camera
  bool showIcon = true;   ///< on screen

  /// The enabled markers on active objects, in the order they were enabled (borrowed for one call).
  static std::vector<OffscreenMarker*> Enabled();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kit
