/*
 * Makes sound clips in code from tones, note sequences and seeded noise. BuildSoundEffects stores
 * its clips in a component that shares an object with the audio source it points to, while the
 * other functions hand their clips back to the caller. The noise seeds don't repeat: 1 to 4 for
 * footsteps, 11 to 18 for the effects, 21 to 23 for the leaks and sparks.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "scenes/SoundKit.h"
#include "scenes/gameplay/GamePlayParts.h"

namespace scenes::gameplay::sounds {

using namespace sound;

Vesk::SoundEffects* BuildSoundEffects(eng::World& world) {
  auto* o = world.CreateObject("SoundEffects");
  auto* source = o->AddComponent<eng::AudioSource>();
  auto* effects = o->AddComponent<Vesk::SoundEffects>();
  effects->audioSource = source;
  effects->buttonClick = Tone("ButtonClick", eng::Waveform::Sine, 1000, 0.05f);
  effects->pickup = Jingle("Pickup", 600, {67, 74});
  effects->dropPoint = Noise("DropPoint", 0.18f, 0.9f, 11, 0.7f);
  effects->closeBinLit = Noise("CloseBinLid", 0.25f, 0.8f, 12, 0.7f);
  effects->swipe = Noise("Swipe", 0.2f, 0.3f, 13, 0.35f);
  effects->recievePhoneCall = Jingle("ReceivePhoneCall", 480, {79, 84, 79, 84}, eng::Waveform::Sine);
  effects->doorLocked = Noise("DoorLocked", 0.3f, 0.6f, 14, 0.6f);
  effects->upgrade = Jingle("Upgrade", 480, {72, 76, 79, 84});
  effects->scissors = Noise("Scissors", 0.08f, 0.1f, 15, 0.45f);
  effects->combSound = Noise("Comb", 0.15f, 0.2f, 16, 0.3f);
  effects->scissorsSound = Noise("ScissorsSnip", 0.06f, 0.05f, 17, 0.45f);
  effects->hammerSound = Noise("Hammer", 0.12f, 0.85f, 18, 0.8f);
  return effects;
}

std::vector<eng::AudioClipPtr> Footsteps() {
  std::vector<eng::AudioClipPtr> steps;
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    // The seed and the third argument both change per step, from 0.88 at seed 1 to 0.94 at seed 4,
    // so the four clips are close variants and not copies.
    steps.push_back(Noise("Footstep" + std::to_string(seed), 0.11f, 0.86f + 0.02f * float(seed), seed, 0.45f));
  }
  return steps;
}

eng::AudioClipPtr PhoneRing() {
  eng::MelodyVoice ring{eng::Waveform::Sine, 0.25f, {0.005f, 0.01f, 0.9f, 0.01f}, {}};
  for (int i = 0; i < 8; ++i) ring.notes.push_back({i % 2 ? 91 : 88, 0.5f});
  // The eight notes above, 88 and 91 in turn, last 0.5 each and fill 4; this rest is just as long,
  // so the second half of the pattern is silent and a repeated ring has a pause in it.
  ring.notes.push_back({eng::Note::kRest, 4});
  return eng::AudioSynth::Melody({"PhoneRing", 480, {ring}});
}

eng::AudioClipPtr ShaverBuzz() { return Tone("ShaverBuzz", eng::Waveform::Square, 110, 0.6f, 0.12f); }

eng::AudioClipPtr WaterLeak() { return Noise("WaterLeak", 2, 0.55f, 21, 0.25f); }
eng::AudioClipPtr Sparks() { return Noise("Sparks", 1.5f, 0.05f, 22, 0.2f); }
eng::AudioClipPtr GasLeak() { return Noise("GasLeak", 2, 0.0f, 23, 0.15f); }

eng::AudioClipPtr CoinChime() { return Jingle("CoinChime", 600, {84, 91}, eng::Waveform::Sine); }

}  // namespace scenes::gameplay::sounds
