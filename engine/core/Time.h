#pragma once

namespace eng {

/// Game clock of the current world. Inside a physics step DeltaTime() is the fixed step.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  /// The longest frame the scaled clock counts: DeltaTime() is min(real frame time, this) times the scale.
  static float MaximumDeltaTime();
  static float FixedDeltaTime();
  static double Now();      ///< scaled seconds since the world started
  static double RealNow();  ///< real seconds since the world started
  static float TimeScale();
  /// 0 freezes physics steps, scaled waits, delayed calls and tweens.
  static void SetTimeScale(float scale);
  static long FrameCount();
};

}  // namespace eng
