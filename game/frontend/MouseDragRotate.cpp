/*
 * Turns an object by the horizontal movement of one touch, each Moved step measured from the
 * position stored by the step before.
 */
#include "game/frontend/MouseDragRotate.h"

#include "engine/input/Input.h"

void MouseDragRotate::Update1() {
  if (eng::Input::touchCount() != 1) return;
  const eng::Touch touch = eng::Input::GetTouch(0);
  switch (touch.phase) {
    case eng::TouchPhase::Began:
      lastTouchPos = touch.position;
      isDragging = true;
      break;
    case eng::TouchPhase::Moved:
      if (!isDragging) break;
      if (eng::SceneObject* target = rotateCamera.Get()) {
        // At the default speed of 0.1, a move from x 200 to 260 turns the target by 6 degrees.
        target->transform()->RotateAround(eng::Vectors::Up, (touch.position.x - lastTouchPos.x) * rotationSpeed);
      }
      lastTouchPos = touch.position;
      break;
    case eng::TouchPhase::Ended:
    case eng::TouchPhase::Canceled: isDragging = false; break;
    case eng::TouchPhase::Stationary: break;
  }
}
