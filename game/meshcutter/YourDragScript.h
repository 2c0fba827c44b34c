#pragma once
#include "engine/core/MathUtil.h"
#include "game/EngineTypes.h"
#include "game/barbershop/GameCutterBase.h"

/// Drag-to-cut on the kit through the touch-control kit and a camera of its own; the
/// drag's end is the pointer moved by the "Mouse X" and "Mouse Y" axes. It cuts only
/// while the game manager allows cutting.
class YourDragScript : public GameCutterBase {
 public:
  eng::Ref<eng::Camera> cam;
  eng::Vec3 _from{0, 0, 0};
  eng::Vec3 _to{0, 0, 0};
  bool _isDragging = false;

  void OnFrame() override;
  void Cut();
};
