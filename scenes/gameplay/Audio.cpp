#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/World.h"
#include "game/Scripts/Managers/AudioManager.h"
#include "game/Scripts/Managers/SoundEffects.h"
#include "scenes/SceneKit.h"
#include "scenes/gameplay/GamePlayParts.h"

namespace scenes::gameplay::sounds {

namespace {

eng::AudioClipPtr Tone(std::string name, eng::Waveform wave, float hz, float seconds, float amplitude = 0.4f) {
  eng::ToneDef def;
  def.name = std::move(name);
  def.wave = wave;
  def.frequency = hz;
  def.duration = seconds;
  def.amplitude = amplitude;
  return eng::AudioSynth::Tone(def);
}

eng::AudioClipPtr Noise(std::string name, float seconds, float smoothing, uint32_t seed, float amplitude = 0.5f) {
  eng::NoiseDef def;
  def.name = std::move(name);
  def.duration = seconds;
  def.smoothing = smoothing;
  def.seed = seed;
  def.amplitude = amplitude;
  def.envelope = {0.002f, 0.03f, 0.4f, seconds * 0.5f};
  return eng::AudioSynth::Noise(def);
}

/// A short run of notes, one beat each at the tempo.
eng::AudioClipPtr Jingle(std::string name, float bpm, std::vector<int> pitches, eng::Waveform wave = eng::Waveform::Triangle) {
  eng::MelodyVoice voice;
  voice.wave = wave;
  voice.amplitude = 0.3f;
  for (int p : pitches) voice.notes.push_back({p, 1});
  return eng::AudioSynth::Melody({std::move(name), bpm, {voice}});
}

/// A lead over a bass line, four bars of four beats on the chord roots given; loops without a seam.
eng::AudioClipPtr Loop(std::string name, float bpm, const std::vector<eng::Note>& lead, const int (&roots)[4]) {
  eng::MelodyVoice melody{eng::Waveform::Triangle, 0.22f, {0.01f, 0.08f, 0.6f, 0.08f}, lead};
  eng::MelodyVoice bass{eng::Waveform::Square, 0.08f, {0.01f, 0.1f, 0.5f, 0.05f}, {}};
  for (int root : roots) {
    for (int beat = 0; beat < 4; ++beat) bass.notes.push_back({root + (beat % 2 ? 7 : 0), 1});
  }
  return eng::AudioSynth::Melody({std::move(name), bpm, {melody, bass}});
}

eng::AudioSource* Source(eng::World& world, const char* name, eng::SceneObject* parent) {
  return Child(world, name, parent)->AddComponent<eng::AudioSource>();
}

}  // namespace

void EnsureAudioManager(eng::World& world) {
  if (Vesk::AudioManager::instance) return;
  auto* root = world.CreateObject("AudioManager");
  auto* music = Source(world, "Music", root);
  auto* clicks = Source(world, "Clicks", root);
  auto* manager = root->AddComponent<Vesk::AudioManager>();
  constexpr int kRest = eng::Note::kRest;
  manager->mainMenu = Loop("MainMenuMusic", 96,
                           {{72, 1}, {76, 1}, {79, 2}, {77, 1}, {76, 1}, {74, 2},
                            {72, 1}, {74, 1}, {76, 1}, {72, 1}, {71, 2}, {kRest, 2}},
                           {48, 45, 41, 43});
  manager->gamePlay = Loop("GamePlayMusic", 112,
                           {{76, 0.5f}, {79, 0.5f}, {81, 1}, {79, 0.5f}, {76, 0.5f}, {74, 1},
                            {72, 0.5f}, {74, 0.5f}, {76, 1}, {74, 1}, {72, 1},
                            {69, 0.5f}, {72, 0.5f}, {74, 1}, {76, 1}, {79, 2}, {kRest, 2}},
                           {48, 45, 41, 43});
  manager->missionComplete = Jingle("MissionComplete", 240, {72, 76, 79, 84});
  manager->button1 = Tone("Click1", eng::Waveform::Sine, 880, 0.06f);
  manager->button2 = Tone("Click2", eng::Waveform::Square, 620, 0.07f, 0.2f);
  manager->bgMusic = music;
  manager->source = clicks;
  music->SetLoop(true);
  // The game manager is made before this object, so on the first load nobody asks for music yet:
  // the gameplay loop starts by itself when the source is enabled.
  music->SetClip(manager->gamePlay);
  music->playOnAwake = true;
}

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
    steps.push_back(Noise("Footstep" + std::to_string(seed), 0.11f, 0.86f + 0.02f * float(seed), seed, 0.45f));
  }
  return steps;
}

eng::AudioClipPtr PhoneRing() {
  eng::MelodyVoice ring{eng::Waveform::Sine, 0.25f, {0.005f, 0.01f, 0.9f, 0.01f}, {}};
  for (int i = 0; i < 8; ++i) ring.notes.push_back({i % 2 ? 91 : 88, 0.5f});
  ring.notes.push_back({eng::Note::kRest, 4});
  return eng::AudioSynth::Melody({"PhoneRing", 480, {ring}});
}

eng::AudioClipPtr ShaverBuzz() { return Tone("ShaverBuzz", eng::Waveform::Square, 110, 0.6f, 0.12f); }

eng::AudioClipPtr WaterLeak() { return Noise("WaterLeak", 2, 0.55f, 21, 0.25f); }
eng::AudioClipPtr Sparks() { return Noise("Sparks", 1.5f, 0.05f, 22, 0.2f); }
eng::AudioClipPtr GasLeak() { return Noise("GasLeak", 2, 0.0f, 23, 0.15f); }

eng::AudioClipPtr CoinChime() { return Jingle("CoinChime", 600, {84, 91}, eng::Waveform::Sine); }

}  // namespace scenes::gameplay::sounds
