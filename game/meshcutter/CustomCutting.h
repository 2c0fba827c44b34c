#pragma once
#include "engine/core/MathUtil.h"
#include "game/barbershop/GameCutterBase.h"

/// Drag-to-cut on the kit with the engine's pointer and the main camera: the release
/// cuts every active kit target by the plane of the drag and the camera.
class CustomCutting : public GameCutterBase {
 public:
  eng::Vec3 _from{0, 0, 0};
  eng::Vec3 _to{0, 0, 0};
  bool _isDragging = false;

  void OnFrame() override;
  void Cut();
};
