#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace eng {

enum class LightType { Directional, Point };

/// A light source: directional lights shine along the object's forward axis,
/// point lights from its position up to range.
class Light final : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Colors::White;
  float intensity = 1;
  /// Point lights only: distance at which the light has faded out.
  float range = 10;
  /// Casts shadows (when the quality level allows them).
  bool shadows = false;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
