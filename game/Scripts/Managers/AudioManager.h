#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/EngineTypes.h"

namespace Vesk {

/// Background music and the two button clicks; lives across scene loads and
/// writes the first-run audio defaults.
class AudioManager : public eng::Component {
 public:
  std::shared_ptr<eng::AudioClip> mainMenu;
  std::shared_ptr<eng::AudioClip> gamePlay;
  std::shared_ptr<eng::AudioClip> missionComplete;
  std::shared_ptr<eng::AudioClip> button1;
  std::shared_ptr<eng::AudioClip> button2;
  eng::Ref<eng::AudioSource> bgMusic;
  eng::Ref<eng::AudioSource> source;
  static inline eng::Ref<AudioManager> instance;

  void OnCreate() override;
  /// Applies the saved "Volume" to both sources; the settings run it again after a change.
  void OnStart() override;
  void PlayBackground(std::shared_ptr<eng::AudioClip> _clip);
  void ClickButton(int x);
};

}  // namespace Vesk
