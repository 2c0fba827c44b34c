#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/Scripts/Managers/AudioManager.h"

namespace eng {
class World;
}

namespace scenes {

/// Which of the audio manager's clips its music source starts with by itself.
using StartMusic = std::shared_ptr<eng::AudioClip> Vesk::AudioManager::*;

/// The persistent music and click player, made only while no AudioManager instance
/// exists, so whichever scene the app starts in makes it once per process. A scene
/// whose music is asked for before the audio object exists (the game manager asks at
/// its creation) names the clip to start with; the others leave it to their callers.
void EnsureAudioManager(eng::World& world, StartMusic startMusic = nullptr);

}  // namespace scenes
