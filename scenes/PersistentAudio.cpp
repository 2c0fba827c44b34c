/*
 * Builds the audio object with separate child sources for music and clicks, then fills its manager
 * with clips made in code. The manager gets its clips before a starting clip is chosen from them.
 * A later call finds the manager's instance and changes nothing.
 */
#include "scenes/PersistentAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundKit.h"

namespace scenes {

void EnsureAudioManager(eng::World& world, StartMusic startMusic) {
  // This return comes before any object is made, so startMusic has no effect on a manager that
  // already exists.
  if (Vesk::AudioManager::instance) return;
  using namespace sound;
  auto* root = world.CreateObject("AudioManager");
  auto* music = Child(world, "Music", root)->AddComponent<eng::AudioSource>();
  auto* clicks = Child(world, "Clicks", root)->AddComponent<eng::AudioSource>();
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
  // StartMusic is a pointer to a member, read through this manager; it has to follow the
  // assignments above, or it would pick up a clip not yet set. Null leaves the source without a
  // clip here.
  if (startMusic) {
    // Nobody can ask for this music before the source is on: it starts by itself when enabled.
    music->SetClip(manager->*startMusic);
    music->playOnAwake = true;
  }
}

}  // namespace scenes
