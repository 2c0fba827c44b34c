/*
 * Advances a gradient position each frame and copies its colour to the camera at timed intervals.
 */
#include "game/meshcutter/BackgroundColorChange.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Managers/SceneRefs.h"

void BackgroundColorChange::OnStart() {
  currentTime = 0;
  currentColorValue = 0;
}

void BackgroundColorChange::OnFrame() {
  currentTime += eng::Time::DeltaTime();
  // Added per frame, not per second: at 60 frames a second the position gains 0.6 each second.
  currentColorValue += 0.01f;
  if (currentTime >= timeUntilChange) {
    if (Vesk::RequireRef(*this, camera, "BackgroundColorChange::OnFrame", "camera")) {
      camera->backgroundColor = gradient.Evaluate(currentColorValue);
    }
    currentTime = 0;
  }
  if (currentColorValue > 1) currentColorValue = 0;
}
