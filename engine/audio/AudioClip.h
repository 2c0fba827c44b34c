#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// Sound data: interleaved float PCM in [-1, 1], one or two channels, at a
/// sample rate of its own (the mixer resamples). Immutable once made, so the
/// audio thread can read it while the main thread holds it.
class AudioClip {
 public:
  /// samples holds frames × channels values. Channels other than 1 or 2, or a
  /// rate that is not positive, are logged and give an empty clip.
  AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

  const std::string& name() const { return clipName; }
  int channels() const { return channelCount; }
  int frequency() const { return rate; }
  /// Frames (samples per channel).
  int frameCount() const { return int(data.size()) / channelCount; }
  /// Seconds.
  float length() const { return float(frameCount()) / float(rate); }
  const std::vector<float>& samples() const { return data; }

  /// Reads a RIFF WAVE file of 16-bit integer or 32-bit float PCM, mono or stereo.
  /// A missing, corrupt or unsupported file is logged and gives null.
  static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path);

 private:
  std::string clipName;
  int channelCount;
  int rate;
  std::vector<float> data;
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace eng
