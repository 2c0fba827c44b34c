#pragma once
#include "engine/core/MathUtil.h"
#include "game/EngineTypes.h"
#include "game/barbershop/GameCutterBase.h"

namespace Vesk {
class GameManager;
}

/// The scissors: with the scissors as the current tool, a drag longer than 50 pixels
/// sends the tool to the drag's start and, when it lands, slices every cuttable
/// target (isCutting) by the plane of the drag line and the camera. Visual only:
/// the haircut's progress is not touched.
class MouseBehaviour : public GameCutterBase {
 public:
  eng::Ref<eng::Camera> cam;
  eng::Vec3 _from{0, 0, 0};
  eng::Vec3 _to{0, 0, 0};
  bool _isDragging = false;
  eng::Vec3 inputPosStart{0, 0, 0};
  eng::Vec3 inputPosEnd{0, 0, 0};
  float distanceDrag = 0;

  void OnFrame() override;
  /// Slices every cuttable target by the plane through _from, _to and the camera.
  void Cut();
  /// Sets _from and _to from two screen positions (z: depth) through cam, then cuts.
  void Cut(eng::Vec3 fromScreenPos, eng::Vec3 toScreenPos);

 private:
  void SetStart(eng::Vec2 screen);
  void SetEnd(eng::Vec2 screen);
  eng::Ref<Vesk::GameManager> GM;
};
