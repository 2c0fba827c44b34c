#pragma once

namespace eng {

/// The world's clock state. Scaled time stops at time scale 0; real time never does.
struct Clock {
  double scaledTime = 0;
  double realTime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maxDeltaTime = 1.0f / 3.0f;
  double fixedAccumulator = 0;
  bool inPhysicsStep = false;
  long frameCount = 0;
};

}  // namespace eng
