#pragma once
#include "engine/core/Component.h"
#include "engine/render/Gradient.h"
#include "game/EngineTypes.h"

/// Walks a camera's background colour along a gradient: 0.01 of the way each frame,
/// applied every timeUntilChange seconds.
class BackgroundColorChange : public eng::Component {
 public:
  eng::Ref<eng::Camera> camera;
  eng::Gradient gradient;
  float timeUntilChange = 0;
  float currentTime = 0;
  float currentColorValue = 0;

  void OnStart() override;
  void OnFrame() override;
};
