/*
 * Keeps the effect clips as fields and plays them as one-shots. PlayEffect takes a pointer to one
 * of these fields and resolves it on the current instance, so callers need neither the component
 * nor the clip; the static PlaySound overloads play on a source the caller supplies.
 */
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/EngineTypes.h"

namespace Vesk {

/// The gameplay scene's one-shot player of named effect clips.
class SoundEffects : public eng::Component {
 public:
  eng::Ref<eng::AudioSource> audioSource;
  std::shared_ptr<eng::AudioClip> buttonClick;
  std::shared_ptr<eng::AudioClip> pickup;
  std::shared_ptr<eng::AudioClip> dropPoint;
  std::shared_ptr<eng::AudioClip> closeBinLit;
  std::shared_ptr<eng::AudioClip> swipe;
  std::shared_ptr<eng::AudioClip> recievePhoneCall;
  std::shared_ptr<eng::AudioClip> doorLocked;
  std::shared_ptr<eng::AudioClip> upgrade;
  std::shared_ptr<eng::AudioClip> scissors;
  std::shared_ptr<eng::AudioClip> combSound;
  std::shared_ptr<eng::AudioClip> scissorsSound;
  std::shared_ptr<eng::AudioClip> hammerSound;
  // OnCreate fills this only while it is unset, so a second component does not replace the first.
  static inline eng::Ref<SoundEffects> instance;

  void OnCreate() override;
  void PlaySound(const std::shared_ptr<eng::AudioClip>& clip);
  /// Plays one of the instance's clips; nothing while there is no instance.
  static void PlayEffect(std::shared_ptr<eng::AudioClip> SoundEffects::*clip);
  static void PlaySound(eng::AudioSource* _sourse, const std::shared_ptr<eng::AudioClip>& clip);
  static void PlaySound(eng::AudioSource* _sourse, const std::shared_ptr<eng::AudioClip>& clip, float _vol);
};

}  // namespace Vesk
