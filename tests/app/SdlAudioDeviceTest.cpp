/*
 * Plays a tone from an AudioMixer through app::SdlAudioDevice into a file and checks the peak that
 * arrives there. The fixture selects the disk driver through environment variables, which must be
 * set before the device starts, and PeakAfter polls the growing file.
 */
#include "app/platform/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSynth.h"
#include "engine/io/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace {

/// SDL's disk driver writes what the device is given to a file, at the pace of a real output.
class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
  /// Peak of the samples written once at least seconds of output reached the file.
  float PeakAfter(double seconds, eng::AudioMixer& mixer) {
    // Two samples per frame: at a rate of 48000, 0.1 s is 4800 frames, or 38400 bytes.
    const size_t wanted = size_t(seconds * mixer.OutputRate()) * 2 * sizeof(float);
    std::string bytes;
    // Gives up after 300 waits of 10 ms, about 3 s. A file that cannot be read yet counts as
    // empty.
    for (int i = 0; i < 300 && bytes.size() < wanted; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      bytes = eng::AtomicFile::Read(output).value_or("");
    }
    EXPECT_GE(bytes.size(), wanted) << "the device pulled too little";
    float peak = 0;
    for (size_t i = 0; i + sizeof(float) <= std::min(bytes.size(), wanted); i += sizeof(float)) {
      float v;
      std::memcpy(&v, bytes.data() + i, sizeof v);
      peak = std::max(peak, std::abs(v));
    }
    return peak;
  }
  // Declared before output, whose initializer uses it.
  test::TempDir dir;
  std::string output = (dir.path() / "out.raw").string();
};

TEST_F(SdlAudioDeviceTest, OutputCarriesTheMixersVoicesAtTheListenerVolume) {
  for (float listener : {1.0f, 0.0f}) {
    // Otherwise the second pass could read the loud samples of the first.
    std::filesystem::remove(output);
    eng::AudioMixer mixer;
    mixer.SetListenerVolume(listener);
    eng::ToneDef tone;
    tone.duration = 1;
    tone.amplitude = 0.5f;
    mixer.Play({eng::AudioSynth::Tone(tone)});
    // Declared after the mixer, so it is destroyed first, even when the ASSERT below returns
    // early.
    app::SdlAudioDevice device;
    ASSERT_TRUE(device.Start(mixer));
    const float peak = PeakAfter(0.1, mixer);
    device.Stop();
    if (listener > 0) {
      EXPECT_GT(peak, 0.3f) << "the tone reached the output";
    } else {
      EXPECT_EQ(peak, 0) << "a silent listener silences the output";
    }
  }
}

}  // namespace
