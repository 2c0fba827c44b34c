#pragma once

namespace eng {

/// The global listener of the current world: one volume over every sound.
class AudioListener {
 public:
  /// Global volume in [0, 1]; 1 when the world has no AudioSystem.
  static float volume();
  /// Clamped to [0, 1]; 0 silences everything. Without an AudioSystem it warns and does nothing.
  static void SetVolume(float volume);
};

}  // namespace eng
