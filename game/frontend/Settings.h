#pragma once
#include "engine/core/Component.h"
#include "game/EngineTypes.h"

namespace Vesk {
class AudioManager;
}

/// The sound switch (the global listener volume, kept under "Music") and the volume
/// of the music and click sources (kept under "Volume").
class Settings : public eng::Component {
 public:
  /// Whether this instance applies the stored sound state when it starts.
  bool settings = false;
  eng::Ref<eng::Button> On_BTN;
  eng::Ref<eng::Button> Off_BTN;
  eng::Ref<eng::Slider> volumeSlider;
  eng::Ref<Vesk::AudioManager> AM;

  void OnStart() override;
  /// 1 turns the sound on; any other value turns it off (stored as 0).
  void MusicStatus(int _on);
  /// Stores the volume, clamped to 0..1, and gives it to the audio manager's sources.
  void VolumeStatus(float _vol);
  /// The volume in 0..1; not a number reads as full volume, the first-run value.
  static float ClampVolume(float volume);
};
