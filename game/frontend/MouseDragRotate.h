#pragma once
#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"

/// Turns an object about the world vertical by a one-finger horizontal drag. Its drag step
/// is not one of the engine's steps and nothing calls it, so in the game it turns nothing.
class MouseDragRotate : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> rotateCamera;
  /// Degrees per pixel of horizontal drag.
  float rotationSpeed = 0.1f;

  /// The drag step: only while exactly one touch is down.
  void Update1();

 private:
  eng::Vec2 lastTouchPos{0, 0};
  bool isDragging = false;
};
