#include "engine/audio/NullAudioDevice.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace eng {

bool NullAudioDevice::Start(AudioMixer& target) {
  mixer = &target;
  pendingFrames = 0;
  return true;
}

void NullAudioDevice::Stop() { mixer = nullptr; }

void NullAudioDevice::Pump(double realSeconds) {
  if (!mixer) return;
  pendingFrames += realSeconds * mixer->OutputRate();
  int frames = int(std::floor(pendingFrames));
  pendingFrames -= frames;
  // Nobody hears this output: voices only need to advance, so clips end when they would.
  if (frames > 0) mixer->Advance(frames);
}

}  // namespace eng
