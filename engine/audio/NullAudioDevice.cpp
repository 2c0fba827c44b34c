#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace eng {

namespace {
constexpr int kChunkFrames = 1024;
}

bool NullAudioDevice::Start(AudioMixer& target) {
  mixer = &target;
  pendingFrames = 0;
  scratch.assign(2 * kChunkFrames, 0.0f);
  return true;
}

void NullAudioDevice::Stop() { mixer = nullptr; }

void NullAudioDevice::Pump(double realSeconds) {
  if (!mixer) return;
  pendingFrames += realSeconds * mixer->OutputRate();
  int frames = int(std::floor(pendingFrames));
  pendingFrames -= frames;
  while (frames > 0) {
    const int n = std::min(frames, kChunkFrames);
    mixer->Mix(scratch.data(), n);
    frames -= n;
  }
}

}  // namespace eng
